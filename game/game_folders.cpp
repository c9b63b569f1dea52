#include "game/game_folders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "game/console.h"

namespace vornix::console {
namespace {

namespace fs = std::filesystem;

// Steam for Linux, from the home folder; the first is usually a link to the second.
constexpr std::array<std::string_view, 2> kSteamRoots = {".steam/steam", ".local/share/Steam"};
// In a Steam folder or library.
constexpr std::string_view kLibraryList = "steamapps/libraryfolders.vdf";
constexpr std::string_view kGameInLibrary = "steamapps/common/Half-Life/cstrike";
// Wine's prefixes: its default one, and the folder that holds the prefixes of winetricks.
constexpr std::string_view kWinePrefix = ".wine";
constexpr std::string_view kWinePrefixes = ".local/share/wineprefixes";
// Inside a Program Files folder of a prefix: the game's own installers' folders, then Steam's.
constexpr std::array<std::string_view, 3> kInstalledGames = {
    "Half-Life/cstrike", "Sierra/Half-Life/cstrike", "Valve/Half-Life/cstrike"};
constexpr std::array<std::string_view, 2> kWindowsSteams = {"Steam", "Valve/Steam"};

// A token of the library list: a quoted string, or a brace.
struct ListToken {
  std::string text;
  bool quoted = false;
};

std::vector<ListToken> tokensOf(std::string_view text) {
  std::vector<ListToken> tokens;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '{' || c == '}') {
      tokens.push_back({std::string(1, c), false});
    } else if (c == '"') {
      ListToken token{.text = {}, .quoted = true};
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        // Steam writes a backslash or a quote inside a string with a backslash before it.
        if (text[at] == '\\' && at + 1 < text.size()) {
          ++at;
        }
        token.text.push_back(text[at]);
      }
      tokens.push_back(std::move(token));
    } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '/') {
      at = std::min(text.find('\n', at), text.size());
    }
  }
  return tokens;
}

bool isNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// A Windows path as Wine's prefix maps it: its drive letter through the prefix's dosdevices.
std::optional<fs::path> inPrefix(const fs::path& prefix, std::string_view windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != ':' ||
      std::isalpha(static_cast<unsigned char>(windowsPath[0])) == 0) {
    return std::nullopt;
  }
  std::string rest(windowsPath.substr(2));
  std::replace(rest.begin(), rest.end(), '\\', '/');
  const std::string drive{
      static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0]))), ':'};
  return prefix / "dosdevices" / drive / fs::path(rest).relative_path();
}

class Finder {
 public:
  void addSteam(const fs::path& steam, const std::optional<fs::path>& winePrefix) {
    add(steam / kGameInLibrary);
    for (const std::string& library : steamLibraries(contentOf(steam / kLibraryList))) {
      if (!winePrefix) {
        add(fs::path(library) / kGameInLibrary);
      } else if (const auto mapped = inPrefix(*winePrefix, library)) {
        add(*mapped / kGameInLibrary);
      }
    }
  }

  void addWinePrefix(const fs::path& prefix) {
    std::error_code error;
    std::vector<fs::path> programFiles;
    for (const auto& entry : fs::directory_iterator(prefix / "drive_c", error)) {
      if (entry.path().filename().string().starts_with("Program Files")) {
        programFiles.push_back(entry.path());
      }
    }
    // "Program Files" before "Program Files (x86)", whatever order the folder lists them in.
    std::sort(programFiles.begin(), programFiles.end());
    for (const fs::path& folder : programFiles) {
      for (const std::string_view game : kInstalledGames) {
        add(folder / game);
      }
      for (const std::string_view steam : kWindowsSteams) {
        addSteam(folder / steam, prefix);
      }
    }
  }

  std::vector<fs::path> found() && { return std::move(found_); }

 private:
  // A folder found through two names (a link) counts once, under the first.
  void add(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
      return;
    }
    const fs::path real = fs::canonical(folder, error);
    if (error || std::find(seen_.begin(), seen_.end(), real) != seen_.end()) {
      return;
    }
    seen_.push_back(real);
    found_.push_back(folder.lexically_normal());
  }

  std::vector<fs::path> seen_;
  std::vector<fs::path> found_;
};

}  // namespace

std::vector<std::string> steamLibraries(std::string_view libraryList) {
  const std::vector<ListToken> tokens = tokensOf(libraryList);
  std::vector<std::string> libraries;
  int depth = 0;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    const ListToken& key = tokens[at];
    if (!key.quoted) {
      depth += key.text == "{" ? 1 : -1;
      continue;
    }
    if (at + 1 == tokens.size() || !tokens[at + 1].quoted) {
      continue;
    }
    const ListToken& value = tokens[++at];
    // Older lists number the libraries right inside the list; newer ones give each a block with
    // its "path", and list the games it holds by number deeper down.
    if ((depth == 1 && isNumber(key.text)) ||
        (depth == 2 && equalsIgnoringCase(key.text, "path"))) {
      libraries.push_back(value.text);
    }
  }
  return libraries;
}

std::vector<fs::path> findGameFolders(const fs::path& home) {
  Finder finder;
  for (const std::string_view steam : kSteamRoots) {
    finder.addSteam(home / steam, std::nullopt);
  }
  finder.addWinePrefix(home / kWinePrefix);
  std::error_code error;
  std::vector<fs::path> prefixes;
  for (const auto& entry : fs::directory_iterator(home / kWinePrefixes, error)) {
    prefixes.push_back(entry.path());
  }
  std::sort(prefixes.begin(), prefixes.end());
  for (const fs::path& prefix : prefixes) {
    finder.addWinePrefix(prefix);
  }
  return std::move(finder).found();
}

}  // namespace vornix::console
