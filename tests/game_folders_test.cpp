/*
 * Tests two things: steamLibraries, which reads library paths out of Steam's library list in each
 * of its forms, and findGameFolders, which takes a home folder and finds the game's cstrike
 * folders. The tests build a fake home inside a TempFolder. The GameFolders fixture's helper makes
 * folders under that home, and each test adds the links and library lists it needs. The search is
 * expected to cover Steam for Linux, its further libraries, and Wine prefixes with their drive
 * links, and to report the folders in a fixed order.
 */
#include "game/game_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace vornix::console {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::put;
using testing::TempFolder;

// The cases cover several forms of the list. There is the block form with a "path" key, and the
// older form where numbered keys hold the path directly and other keys are ignored. There are
// Windows paths whose doubled backslashes read back as single ones, and "PATH" matched in
// capitals. A comment line is skipped, and an empty or cut-short list yields no library.
TEST(SteamLibraries, ReadsTheLibrariesOfEveryFormOfTheList) {
  struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> libraries;
  };
  const Case cases[] = {
      {"each library a block, with the games it holds",
       "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
       "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"12345\"\n\t\t}\n\t}\n"
       "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n",
       {"/home/p/.local/share/Steam", "/mnt/games/SteamLibrary"}},
      {"numbered, as older lists were",
       "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1690000000\"\n"
       "\t\"ContentStatsID\"\t\t\"-123\"\n\t\"1\"\t\t\"/mnt/old\"\n}\n",
       {"/mnt/old"}},
      {"Windows paths, their backslashes doubled",
       "\"libraryfolders\" { \"0\" { \"path\" \"C:\\\\Program Files (x86)\\\\Steam\" } "
       "\"1\" { \"PATH\" \"D:\\\\Games\" } }",
       {"C:\\Program Files (x86)\\Steam", "D:\\Games"}},
      {"a comment line",
       "\"libraryfolders\" {\n// \"1\" \"/not/this\"\n\"1\" \"/this\"\n}",
       {"/this"}},
      {"empty", "", {}},
      {"cut short", R"("libraryfolders" { "0" { "path")", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ElementsAreArray also checks the order of the libraries.
    EXPECT_THAT(steamLibraries(c.list), ElementsAreArray(c.libraries));
  }
}

class GameFolders : public ::testing::Test {
 protected:
  // Makes the folder, and the folders it stands in, under the fake home.
  [[nodiscard]] fs::path folder(const std::string& path) const {
    fs::path made = home / path;
    fs::create_directories(made);
    return made;
  }

  TempFolder temp;
  // Declared after `temp`, so it is initialised from the temporary folder once that folder exists.
  const fs::path home = temp.file("home");
};

// A fake home with Steam for Linux (reached through its usual link too), a second library, a
// library without the game, and a Wine prefix with the game's installer's folder, Steam for
// Windows and a library of that Steam on another drive.
TEST_F(GameFolders, FindsTheGameInSteamsLibrariesAndInWinePrefixes) {
  const fs::path steam = folder(".local/share/Steam");
  fs::create_directories(home / ".local/share/Steam/steamapps/common/Half-Life/cstrike");
  fs::create_directories(home / ".steam");
  // The link is relative to .steam, so .steam/steam leads to .local/share/Steam, and the expected
  // result names the game through this link.
  fs::create_directory_symlink("../.local/share/Steam", home / ".steam/steam");
  const fs::path library = folder("games/SteamLibrary/steamapps/common/Half-Life/cstrike");
  fs::create_directories(home / "empty/steamapps/common");
  // The list names three libraries. The third, "empty", has steamapps/common but no Half-Life, so
  // it must add no folder.
  put((steam / "steamapps/libraryfolders.vdf").string(),
      "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
          "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + (home / "games/SteamLibrary").string() +
          "\"\n\t}\n\t\"2\"\n\t{\n\t\t\"path\"\t\t\"" + (home / "empty").string() + "\"\n\t}\n}\n");

  const fs::path sierra = folder(".wine/drive_c/Program Files/Sierra/Half-Life/cstrike");
  const fs::path windowsSteam = folder(".wine/drive_c/Program Files (x86)/Steam");
  const fs::path windowsGame =
      folder(".wine/drive_c/Program Files (x86)/Steam/steamapps/common/Half-Life/cstrike");
  const fs::path otherDrive = folder("drive_d/Games/steamapps/common/Half-Life/cstrike");
  fs::create_directories(home / ".wine/dosdevices");
  // Wine's drive letters: c: is a relative link to the prefix's drive_c, and d: is an absolute
  // link to a folder outside the prefix. The Windows Steam list's C: and D: paths must be reached
  // through these links.
  fs::create_directory_symlink("../drive_c", home / ".wine/dosdevices/c:");
  fs::create_directory_symlink(home / "drive_d", home / ".wine/dosdevices/d:");
  put((windowsSteam / "steamapps/libraryfolders.vdf").string(),
      "\"libraryfolders\" { \"0\" { \"path\" \"C:\\\\Program Files (x86)\\\\Steam\" } "
      "\"1\" { \"path\" \"D:\\\\Games\" } }");

  // Expected order: Linux Steam through its link, then the second library, then in the Wine prefix
  // the installer's folder, the Windows Steam game and the D: library through the d: link.
  EXPECT_THAT(findGameFolders(home),
              ElementsAre(home / ".steam/steam/steamapps/common/Half-Life/cstrike", library, sierra,
                          windowsGame,
                          home / ".wine/dosdevices/d:/Games/steamapps/common/Half-Life/cstrike"));
  // The last folder is reported through the d: link but must be the same folder as otherDrive.
  EXPECT_TRUE(fs::equivalent(findGameFolders(home).back(), otherDrive));
}

TEST_F(GameFolders, AHomeWithoutTheGameHasNone) {
  fs::create_directories(home / ".local/share/Steam/steamapps");
  fs::create_directories(home / ".wine/drive_c/Program Files/Common Files");
  EXPECT_THAT(findGameFolders(home), IsEmpty());
  // A home that does not exist also gives an empty list.
  EXPECT_THAT(findGameFolders(temp.file("missing")), IsEmpty());
}

}  // namespace
}  // namespace vornix::console
