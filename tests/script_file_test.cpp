/*
 * Tests readScriptFile and writeScriptFile against a fresh temporary folder per test: byte-exact
 * round trips, exact sizes, the reason reported for each unreadable or unwritable target, and how
 * a save replaces a file that already exists. The helpers put and contentOf write and read files
 * directly, so the checks do not rely on the code under test. Some tests pass a ReplaceFile
 * callable for the step that moves the written temporary onto the target, to make a save fail at
 * that point. After success or failure, folder.names() must list only the files the test expects,
 * which shows no temporary is left. A reason is "Could not open" or "Could not save", the path,
 * then the system error text or "not a regular file".
 */
#include "documents/script_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::put;
using testing::TempFolder;

// Each value from 0 to 255 appears once, so a round trip shows that no byte, NUL, CR and high
// bytes included, is changed, dropped or ends the text early.
std::string everyByte() {
  std::string bytes;
  for (int value = 0; value < 256; ++value) {
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

// Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and sticky
// bits; a regular file at 0640 has st_mode 0100640, which masks to 0640. If stat fails, the EXPECT
// records it and the zeroed mode comes back as 0.
mode_t permissionsOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  return status.st_mode & 07777U;
}

// Each test gets its own TempFolder, so names() lists only what that test created.
class ScriptFile : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(ScriptFile, ReadsEveryByteValueAsItStands) {
  const std::string path = folder.file("all.cfg");
  put(path, everyByte());
  const Result<std::string> read = readScriptFile(path);
  ASSERT_TRUE(read.succeeded()) << read.reason();
  EXPECT_EQ(read.value(), everyByte());
  // A successful read carries an empty reason.
  EXPECT_EQ(read.reason(), "");
}

TEST_F(ScriptFile, WritesEveryByteValueAsItStands) {
  const std::string path = folder.file("all.cfg");
  EXPECT_TRUE(writeScriptFile(path, everyByte()).succeeded());
  EXPECT_EQ(contentOf(path), everyByte());
  EXPECT_THAT(folder.names(), ElementsAre("all.cfg"));
}

TEST_F(ScriptFile, WritesExactlyTheTextAndNothingMore) {
  const std::string path = folder.file("autoexec.cfg");
  // "a\r\nb" is 4 bytes, so a size of 4 shows the CRLF is kept and nothing is appended. The empty
  // write then shows an existing file is cut to zero bytes, and that an empty file reads back as
  // an empty success.
  ASSERT_TRUE(writeScriptFile(path, "a\r\nb").succeeded());
  EXPECT_EQ(fs::file_size(path), 4U);
  ASSERT_TRUE(writeScriptFile(path, "").succeeded());
  EXPECT_EQ(fs::file_size(path), 0U);
  const Result<std::string> read = readScriptFile(path);
  ASSERT_TRUE(read.succeeded());
  EXPECT_EQ(read.value(), "");
}

TEST_F(ScriptFile, ReplacesTheWholeOldContentAndLeavesNoTemporaryFile) {
  const std::string path = folder.file("config.cfg");
  // The old content is longer than the new, so any leftover tail would show in contentOf.
  put(path, "a much longer old content that must go entirely\r\n");
  ASSERT_TRUE(writeScriptFile(path, "bind a x").succeeded());
  EXPECT_EQ(contentOf(path), "bind a x");
  EXPECT_THAT(folder.names(), ElementsAre("config.cfg"));
}

TEST_F(ScriptFile, ReadsAFileLargerThanOneBuffer) {
  const std::string path = folder.file("big.cfg");
  std::string bytes;
  // Each line is 17 to 21 bytes, so the file is several hundred kilobytes and the read has to
  // gather it in more than one piece.
  for (int line = 0; line < 20000; ++line) {
    bytes += "bind \"k" + std::to_string(line) + "\" \"buy\"\r\n";
  }
  put(path, bytes);
  const Result<std::string> read = readScriptFile(path);
  ASSERT_TRUE(read.succeeded());
  EXPECT_EQ(read.value(), bytes);
}

// Root reads through permission bits; the process's own memory refuses a read at offset 0,
// where nothing is mapped. A device or a pipe that might never end is no script.
TEST_F(ScriptFile, ReportsAFileThatCannotBeRead) {
  struct Case {
    std::string path;
    std::string error;
  };
  // folder.file(".") names the folder itself. The device and the pipe are refused by type, not by
  // an open error.
  const Case cases[] = {
      {folder.file("missing.cfg"),
       "Could not open " + folder.file("missing.cfg") + ": No such file or directory"},
      {folder.file("."), "Could not open " + folder.file(".") + ": Is a directory"},
      {folder.file("gone/autoexec.cfg"),
       "Could not open " + folder.file("gone/autoexec.cfg") + ": No such file or directory"},
      {"/proc/self/mem", "Could not open /proc/self/mem: Input/output error"},
      {"/dev/zero", "Could not open /dev/zero: not a regular file"},
      {folder.file("pipe"), "Could not open " + folder.file("pipe") + ": not a regular file"},
  };
  // The FIFO is created only now; the table above holds just its name.
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  for (const Case& c : cases) {
    const Result<std::string> read = readScriptFile(c.path);
    EXPECT_TRUE(read.failed()) << c.path;
    EXPECT_EQ(read.reason(), c.error);
  }
}

TEST_F(ScriptFile, ReportsAFolderChosenAsTheFileAndLeavesItAFolder) {
  const std::string path = folder.file("scripts");
  fs::create_directory(path);
  // The save must fail with "Is a directory" and must not replace the folder with a file.
  EXPECT_EQ(writeScriptFile(path, "bind a x").reason(),
            "Could not save " + path + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_THAT(folder.names(), ElementsAre("scripts"));
}

TEST_F(ScriptFile, ReportsAMissingFolderAndCreatesNothing) {
  const std::string path = folder.file("gone/autoexec.cfg");
  // The missing "gone" folder is not created.
  EXPECT_EQ(writeScriptFile(path, "x").reason(),
            "Could not save " + path + ": No such file or directory");
  EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(ScriptFile, ReportsAFullDiskAndLeavesTheDeviceInPlace) {
  // /dev/full can be opened but every write fails with ENOSPC; it must still be a character device
  // afterwards, so the save did not put a regular file in its place.
  EXPECT_EQ(writeScriptFile("/dev/full", "bind a x").reason(),
            "Could not save /dev/full: No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Root passes permission bits, but the kernel's own file systems create no files.
TEST_F(ScriptFile, ReportsAFolderWhereNothingCanBeWritten) {
  const Result<void> saved = writeScriptFile("/sys/vornix.cfg", "bind a x");
  ASSERT_TRUE(saved.failed());
  // Either error is accepted; what counts is that no file appears.
  EXPECT_THAT(saved.reason(),
              ::testing::AnyOf("Could not save /sys/vornix.cfg: Permission denied",
                               "Could not save /sys/vornix.cfg: Read-only file system"));
  EXPECT_FALSE(fs::exists("/sys/vornix.cfg"));
}

TEST_F(ScriptFile, AnInterruptedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
  const std::string path = folder.file("autoexec.cfg");
  put(path, "alias old x\r\n");
  std::string seenInTemporary;
  // Like rename, ReplaceFile takes source and target and returns -1 with errno set on failure.
  // This one records what the temporary holds, then fails with EIO, showing the whole new text was
  // written before the replace step and that the failure leaves the old file and removes the
  // temporary.
  const ReplaceFile interrupted = [&](const char* from, const char*) {
    seenInTemporary = contentOf(from);
    errno = EIO;
    return -1;
  };
  EXPECT_EQ(writeScriptFile(path, "alias new y\r\n", interrupted).reason(),
            "Could not save " + path + ": Input/output error");
  EXPECT_EQ(seenInTemporary, "alias new y\r\n");
  EXPECT_EQ(contentOf(path), "alias old x\r\n");
  EXPECT_THAT(folder.names(), ElementsAre("autoexec.cfg"));
}

TEST_F(ScriptFile, AnInterruptedFirstSaveLeavesNothingBehind) {
  const std::string path = folder.file("config.cfg");
  // With no earlier file, the failed replace must leave neither the target nor a temporary.
  const ReplaceFile interrupted = [](const char*, const char*) {
    errno = EIO;
    return -1;
  };
  EXPECT_EQ(writeScriptFile(path, "bind a x", interrupted).reason(),
            "Could not save " + path + ": Input/output error");
  EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(ScriptFile, KeepsThePermissionBitsOfTheFileItReplaces) {
  const std::string path = folder.file("config.cfg");
  put(path, "old");
  // 0640 differs from the 0644 a new file gets under umask 022, so keeping it shows the bits come
  // from the replaced file.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(writeScriptFile(path, "new").succeeded());
  EXPECT_EQ(permissionsOf(path), 0640U);
}

// Root saving a player's script must not leave it root's own, which the player could no longer
// write.
TEST_F(ScriptFile, KeepsTheOwnerOfTheFileItReplaces) {
  // Only root may hand a file to another owner, so other users skip.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may give a file to another owner";
  }
  const std::string path = folder.file("config.cfg");
  put(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 1234, 1234), 0);
  ASSERT_TRUE(writeScriptFile(path, "new").succeeded());
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 1234U);
  EXPECT_EQ(status.st_gid, 1234U);
}

TEST_F(ScriptFile, GivesANewFileTheUsualPermissionBits) {
  // Fixing the umask at 022 makes the result independent of the runner's umask: 0666 & ~022 =
  // 0644. It is restored before the assertions so a failed ASSERT cannot leave it changed.
  const mode_t previous = ::umask(022);
  const std::string path = folder.file("config.cfg");
  const Result<void> saved = writeScriptFile(path, "new");
  ::umask(previous);
  ASSERT_TRUE(saved.succeeded());
  EXPECT_EQ(permissionsOf(path), 0644U);
}

TEST_F(ScriptFile, ALinkStaysALinkAndTheFileItPointsToGetsTheText) {
  const std::string real = folder.file("real.cfg");
  const std::string link = folder.file("link.cfg");
  put(real, "old");
  fs::create_symlink(real, link);
  // The link must stay a symlink while the file it points to takes the text, and no third name may
  // appear.
  ASSERT_TRUE(writeScriptFile(link, "new").succeeded());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentOf(real), "new");
  EXPECT_THAT(folder.names(), ElementsAre("link.cfg", "real.cfg"));
}

TEST_F(ScriptFile, WritesIntoAPipeWithoutReplacingIt) {
  const std::string path = folder.file("pipe.cfg");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // With no reader, the save fails with ENXIO, the error a non-blocking open for writing gets on a
  // FIFO that has no reader, and the pipe stays.
  EXPECT_EQ(writeScriptFile(path, "bind a x").reason(),
            "Could not save " + path + ": No such device or address");
  // O_NONBLOCK keeps this open from waiting for a writer; once a reader exists, the save writes
  // into the pipe and the bytes come out here.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(writeScriptFile(path, "bind a x").succeeded());
  // 32 bytes is room for the 8 written; the string is then cut to the count read.
  std::string received(32, '\0');
  const ssize_t count = ::read(reader, received.data(), received.size());
  ::close(reader);
  ASSERT_GE(count, 0);
  received.resize(static_cast<std::size_t>(count));
  EXPECT_EQ(received, "bind a x");
  EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(ScriptFile, HandlesANonAsciiFileName) {
  // The name is UTF-8 and must round-trip both through the folder listing and through a read.
  const std::string path = folder.file("Skript für Grüße €.cfg");
  ASSERT_TRUE(writeScriptFile(path, "bind a x").succeeded());
  EXPECT_THAT(folder.names(), ElementsAre("Skript für Grüße €.cfg"));
  const Result<std::string> read = readScriptFile(path);
  ASSERT_TRUE(read.succeeded());
  EXPECT_EQ(read.value(), "bind a x");
}

TEST_F(ScriptFile, SavesUnderANameAtTheLengthLimit) {
  // 251 + 4 = 255 bytes, the usual per-name limit on Linux file systems, so no longer name can be
  // made in this folder; the second save, over an existing file, checks that replacement still
  // works and leaves one name.
  const std::string name = std::string(251, 'k') + ".cfg";
  ASSERT_TRUE(writeScriptFile(folder.file(name), "bind a x").succeeded());
  ASSERT_TRUE(writeScriptFile(folder.file(name), "bind b y").succeeded());
  EXPECT_THAT(folder.names(), ElementsAre(name));
  EXPECT_EQ(contentOf(folder.file(name)), "bind b y");
}

}  // namespace
}  // namespace vornix
