#include "documents/script_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "documents/read_only.h"
#include "support/temp_folder.h"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using ::testing::ElementsAre;
using testing::put;
using testing::TempFolder;

struct stat statusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return status;
}

// A rename that fails, with `error`, only for the backup.
ReplaceFile failingBackup(int error) {
  return [error](const char* from, const char* to) {
    if (std::string_view(to).ends_with(".bak")) {
      errno = error;
      return -1;
    }
    return ::rename(from, to);
  };
}

class ScriptSave : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string script = folder.file("config.cfg");
  const std::string backup = folder.file("config.cfg.bak");
};

TEST_F(ScriptSave, KeepsTheFileAsItWasBesideItInPlaceOfThePreviousBackup) {
  put(script, "bind a old\r\n");
  put(backup, "bind a older\r\n");
  ASSERT_TRUE(saveScript(script, "bind a new\r\n").succeeded());
  EXPECT_EQ(contentOf(script), "bind a new\r\n");
  EXPECT_EQ(contentOf(backup), "bind a old\r\n");
  EXPECT_THAT(folder.names(), ElementsAre("config.cfg", "config.cfg.bak"));
}

TEST_F(ScriptSave, ANewScriptHasNothingToBackUp) {
  ASSERT_TRUE(saveScript(script, "bind a new").succeeded());
  EXPECT_THAT(folder.names(), ElementsAre("config.cfg"));
}

// Whatever stops the backup, the script and the previous backup stay as they were.
TEST_F(ScriptSave, AFailedBackupSavesNothing) {
  struct Case {
    int error;
    std::string reason;
  };
  const Case cases[] = {{ENOSPC, "No space left on device"}, {EACCES, "Permission denied"}};
  for (const Case& c : cases) {
    put(script, "bind a old");
    put(backup, "bind a older");
    const SaveSteps steps{.replace = failingBackup(c.error)};
    EXPECT_EQ(saveScript(script, "bind a new", steps).reason(),
              "Could not back up " + script + ", so it was not saved. Could not save " + backup +
                  ": " + c.reason);
    EXPECT_EQ(contentOf(script), "bind a old");
    EXPECT_EQ(contentOf(backup), "bind a older");
    EXPECT_THAT(folder.names(), ElementsAre("config.cfg", "config.cfg.bak"));
  }
}

// The backup is the program's own copy: one marked read-only is replaced like any other, and
// keeps its mark.
TEST_F(ScriptSave, AReadOnlyBackupIsReplacedByTheNewOne) {
  put(script, "bind a old");
  put(backup, "bind a older");
  ASSERT_EQ(::chmod(backup.c_str(), 0444), 0);
  ASSERT_TRUE(saveScript(script, "bind a new").succeeded());
  EXPECT_EQ(contentOf(script), "bind a new");
  EXPECT_EQ(contentOf(backup), "bind a old");
  EXPECT_EQ(statusOf(backup).st_mode & 07777U, 0444U);
}

TEST_F(ScriptSave, AReadOnlyScriptKeepsItsBits) {
  put(script, "bind a old");
  ASSERT_EQ(::chmod(script.c_str(), 0444), 0);
  ASSERT_TRUE(saveScript(script, "bind a new").succeeded());
  EXPECT_EQ(contentOf(script), "bind a new");
  EXPECT_EQ(statusOf(script).st_mode & 07777U, 0444U);
}

// A script with a second name stays one file: both names show the new text, read-only or not.
TEST_F(ScriptSave, AHardLinkedScriptIsWrittenWhereItStands) {
  for (const mode_t mode : {0644U, 0444U}) {
    const std::string other = folder.file("other.cfg");
    fs::remove(other);
    put(script, "bind a old");
    ASSERT_EQ(::chmod(script.c_str(), mode), 0);
    fs::create_hard_link(script, other);
    const ino_t inode = statusOf(script).st_ino;
    ASSERT_TRUE(saveScript(script, "bind a new").succeeded());
    EXPECT_EQ(contentOf(other), "bind a new");
    EXPECT_EQ(statusOf(script).st_ino, inode);
    EXPECT_EQ(statusOf(script).st_nlink, 2U);
    EXPECT_EQ(statusOf(script).st_mode & 07777U, mode);
    EXPECT_EQ(contentOf(backup), "bind a old");
    fs::permissions(script, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(ScriptSave, AFailedWriteOfAHardLinkedScriptPutsItBackAsItWas) {
  const std::string other = folder.file("other.cfg");
  put(script, "bind a old");
  fs::create_hard_link(script, other);
  const SaveSteps steps{.overwrite = [](const std::string& path, std::string_view bytes) {
    EXPECT_TRUE(overwriteScriptFile(path, bytes.substr(0, 3)).succeeded());
    return Result<void>::failure("Could not save " + path + ": No space left on device");
  }};
  EXPECT_EQ(saveScript(script, "bind a new", steps).reason(),
            "Could not save " + script + ": No space left on device. It was put back as it was.");
  EXPECT_EQ(contentOf(script), "bind a old");
  EXPECT_EQ(contentOf(other), "bind a old");
  EXPECT_EQ(statusOf(script).st_nlink, 2U);
}

// Something else writes the script at any moment, as the game writes config.cfg when it quits.
class ChangedDuringSave : public ScriptSave {
 protected:
  // Renames the backup into place once the game has written the script.
  [[nodiscard]] SaveSteps gameWritesWhileBackingUp() const {
    return {.replace = [this](const char* from, const char* to) {
      if (std::string_view(to).ends_with(".bak")) {
        put(script, "bind a game");
      }
      return ::rename(from, to);
    }};
  }
};

// Between the backup and the replacement: the script stays as the game wrote it, and the backup
// holds what the caller knew; a script with a second name is left alone the same way.
TEST_F(ChangedDuringSave, AScriptWrittenAfterItsBackupIsNotReplaced) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "hard-linked" : "one name");
    const std::string other = folder.file("other.cfg");
    fs::remove(other);
    put(script, "bind a old");
    if (linked) {
      fs::create_hard_link(script, other);
    }
    const SaveOutcome outcome = saveScriptOver(script, "bind a new", fingerprintOf("bind a old"),
                                               gameWritesWhileBackingUp());
    EXPECT_EQ(outcome.changedOnDisk, "bind a game");
    EXPECT_EQ(outcome.result.reason(),
              "Could not save " + script + ": it was changed on disk while it was being saved.");
    EXPECT_EQ(contentOf(script), "bind a game");
    EXPECT_EQ(contentOf(backup), "bind a old");
    EXPECT_EQ(statusOf(script).st_nlink, linked ? 2U : 1U);
  }
  fs::remove(folder.file("other.cfg"));
  EXPECT_THAT(folder.names(), ElementsAre("config.cfg", "config.cfg.bak"));
}

// Before the backup: the file no longer holds what the caller expects, and nothing is written,
// the previous backup included.
TEST_F(ChangedDuringSave, AScriptThatHoldsOtherBytesThanExpectedIsLeftAlone) {
  put(script, "bind a game");
  put(backup, "bind a older");
  const SaveOutcome outcome = saveScriptOver(script, "bind a new", fingerprintOf("bind a old"));
  EXPECT_EQ(outcome.changedOnDisk, "bind a game");
  EXPECT_EQ(contentOf(script), "bind a game");
  EXPECT_EQ(contentOf(backup), "bind a older");
  const SaveOutcome expected = saveScriptOver(script, "bind a new", fingerprintOf("bind a game"));
  EXPECT_TRUE(expected.result.succeeded());
  EXPECT_EQ(expected.changedOnDisk, std::nullopt);
  EXPECT_EQ(contentOf(script), "bind a new");
}

// Decided by the bits that apply to the user, so that root, who writes through them, still
// counts a file marked read-only as such.
TEST_F(ScriptSave, AScriptIsReadOnlyWhenItsBitsDenyTheUserWriting) {
  struct Case {
    mode_t mode;
    bool readOnly;
  };
  const Case cases[] = {{0444, true}, {0466, true}, {0644, false}, {0200, false}};
  for (const Case& c : cases) {
    put(script, "bind a x");
    ASSERT_EQ(::chmod(script.c_str(), c.mode), 0);
    EXPECT_EQ(isReadOnlyForUser(script), c.readOnly) << std::oct << c.mode;
  }
  EXPECT_FALSE(isReadOnlyForUser(folder.file("missing.cfg")));
}

}  // namespace
}  // namespace vornix
