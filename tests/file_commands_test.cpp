/*
 * Tests FileCommands: New, Open, Save, Save As, backup restore, exit, game-folder and recent-item
 * flows over two ScriptDocument objects. The tests use real files in a TempFolder and a
 * ScriptedInteraction that takes queued answers and records each prompt, dialog and message as an
 * Event. Most flows are written once in EachDocument and run for both documents through a Side
 * table of member pointers. Each test queues its answers before calling a command, then reads what
 * happened with takeEvents. SaveSteps can swap the rename step, so a test can fail the backup or
 * change the file in the middle of a save.
 */
#include "documents/file_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "documents/script_document.h"
#include "support/scripted_interaction.h"
#include "support/temp_folder.h"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using ::testing::ElementsAre;
using testing::Event;
using testing::folderDialogEvent;
using ::testing::IsEmpty;
using testing::messageEvent;
using testing::openDialogEvent;
using testing::promptEvent;
using testing::put;
using testing::saveDialogEvent;
using testing::ScriptedInteraction;
using testing::TempFolder;

// The wording, including the \r\n breaks, is compared exactly against the prompts FileCommands
// shows.
const std::string kAutoexecPrompt =
    "The current autoexec file has changed.\r\n\r\nWould you like to save the changes?";
const std::string kConfigPrompt =
    "The current config file has changed.\r\n\r\nWould you like to save the changes?";

// Every flow runs against real files and a scripted user whose answers must all be used.
class FileCommandsTest : public ::testing::Test {
 protected:
  // This runs after every test of this fixture and of the EachDocument, ExitFlow and OutsideChange
  // classes derived from it, so ui's problems are checked even where a test body does not check
  // them.
  void TearDown() override { EXPECT_THAT(ui.problems(), IsEmpty()); }

  // A document last saved with the text `saved` and then edited to `text`.
  static void savedThenEdited(ScriptDocument& document, const std::string& saved,
                              const std::string& text) {
    // setText followed by markSaved records `saved` as the snapshot that isChanged compares
    // against. The edit then goes through setTextFromPane. Passing the same string twice gives a
    // document that counts as unchanged.
    document.setText(saved);
    document.markSaved();
    document.setTextFromPane(text);
  }

  // Public so that a table can name the document a case works on.
 public:
  // Declaration order matters: commands is built last because it takes references to autoexec,
  // config and ui, which must already be constructed.
  TempFolder folder;
  ScriptDocument autoexec{"autoexec.cfg", "autoexec"};
  ScriptDocument config{"config.cfg", "config"};
  ScriptedInteraction ui;
  FileCommands commands{autoexec, config, ui};
};

// What differs between the two documents' commands.
struct Side {
  const char* name;
  // This is a pointer to a data member of the fixture, so one Side value selects the document
  // inside whichever fixture object is running.
  ScriptDocument FileCommandsTest::*document;
  // These are pointers to member functions, so the same test body can call either document's
  // command set.
  void (FileCommands::*newDocument)();
  void (FileCommands::*open)();
  void (FileCommands::*save)();
  void (FileCommands::*saveAs)();
  void (FileCommands::*restoreBackup)();
  const char* defaultFileName;
  const std::string* prompt;
  // True only for the autoexec. Its Save As also sets path, while the config's Save As sets only
  // currentFileName and leaves path empty.
  bool saveAsTakesPath;
  bool cancelcheckAfterCancel;  // only New Autoexec File remembers a Cancel
};

const Side kAutoexecSide{"Autoexec",
                         &FileCommandsTest::autoexec,
                         &FileCommands::newAutoexec,
                         &FileCommands::openAutoexec,
                         &FileCommands::saveAutoexec,
                         &FileCommands::saveAutoexecAs,
                         &FileCommands::restoreAutoexecBackup,
                         "autoexec.cfg",
                         &kAutoexecPrompt,
                         true,
                         true};
const Side kConfigSide{"Config",
                       &FileCommandsTest::config,
                       &FileCommands::newConfig,
                       &FileCommands::openConfig,
                       &FileCommands::saveConfig,
                       &FileCommands::saveConfigAs,
                       &FileCommands::restoreConfigBackup,
                       "config.cfg",
                       &kConfigPrompt,
                       false,
                       false};

// The commands that each document has, run for both.
class EachDocument : public FileCommandsTest, public ::testing::WithParamInterface<Side> {
 protected:
  // `this->*` applies the data-member pointer to the running fixture, so each test uses its own
  // fresh document.
  ScriptDocument& document() { return this->*(GetParam().document); }
  // The parentheses around `commands.*member` are required because a call binds tighter than `.*`.
  void newDocument() { (commands.*(GetParam().newDocument))(); }
  void open() { (commands.*(GetParam().open))(); }
  void save() { (commands.*(GetParam().save))(); }
  void saveAs() { (commands.*(GetParam().saveAs))(); }
  Event prompt() const { return promptEvent(*GetParam().prompt); }
  std::string defaultName() const { return GetParam().defaultFileName; }
};

// The naming lambda gives the instantiations the readable suffixes Autoexec and Config instead of
// numbers.
INSTANTIATE_TEST_SUITE_P(Documents, EachDocument, ::testing::Values(kAutoexecSide, kConfigSide),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_P(EachDocument, FirstSaveAsksWithTheDefaultNameThenSavesWithoutADialog) {
  const std::string file = folder.file("mine.cfg");
  document().setText("bind \"a\" \"buy\"\r\n");
  ui.answerFile(file);
  save();
  // With no path known, the first Save opens the save dialog showing the document's default name.
  // Once the path is set, the second Save writes without any dialog.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName())));
  EXPECT_EQ(contentOf(file), "bind \"a\" \"buy\"\r\n");
  EXPECT_EQ(document().path(), file);
  EXPECT_EQ(document().currentFileName(), file);
  EXPECT_FALSE(document().isChanged());

  document().setTextFromPane("bind \"b\" \"buy\"\r\n");
  save();
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(contentOf(file), "bind \"b\" \"buy\"\r\n");
  EXPECT_FALSE(document().isChanged());
}

TEST_P(EachDocument, CancelledSaveWritesNothingAndKeepsTheDocumentChanged) {
  document().setText("x");
  ui.cancelFile();
  save();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName())));
  EXPECT_THAT(folder.names(), IsEmpty());
  EXPECT_TRUE(document().isChanged());
  // A cancelled dialog leaves path empty, so the next Save opens the dialog again.
  EXPECT_EQ(document().path(), "");
  EXPECT_EQ(document().currentFileName(), "");
}

TEST_P(EachDocument, SaveAsWritesTheChosenFileAndMarksItSaved) {
  const std::string file = folder.file("copy.cfg");
  document().setText("alias a b\r\n");
  ui.answerFile(file);
  saveAs();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName())));
  EXPECT_EQ(contentOf(file), "alias a b\r\n");
  EXPECT_EQ(document().currentFileName(), file);
  // With saveAsTakesPath false (the config), path stays empty and a later Save asks for a file
  // again.
  EXPECT_EQ(document().path(), GetParam().saveAsTakesPath ? file : "");
  EXPECT_FALSE(document().isChanged());
}

TEST_P(EachDocument, CancelledSaveAsWritesNothing) {
  document().setText("x");
  ui.cancelFile();
  saveAs();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName())));
  EXPECT_THAT(folder.names(), IsEmpty());
  EXPECT_TRUE(document().isChanged());
  EXPECT_EQ(document().currentFileName(), "");
}

// The cancelled Save As keeps the path from the first save. The final Save therefore writes "two"
// over first.cfg, and the old content "one" moves to first.cfg.bak, named by appending ".bak" to
// the full file name.
TEST_P(EachDocument, CancelledSaveAsLeavesSaveWritingTheSameFile) {
  const std::string file = folder.file("first.cfg");
  document().setText("one");
  ui.answerFile(file);
  save();
  document().setTextFromPane("two");
  ui.cancelFile();
  saveAs();
  save();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent(defaultName()), saveDialogEvent(defaultName())));
  EXPECT_EQ(contentOf(file), "two");
  EXPECT_EQ(contentOf(file + ".bak"), "one");
  EXPECT_THAT(folder.names(), ElementsAre("first.cfg", "first.cfg.bak"));
}

TEST_P(EachDocument, NewOnAnUnchangedDocumentClearsWithoutAsking) {
  const std::string file = folder.file("kept.cfg");
  // Saving and editing to the same text leaves the document unchanged, so New clears without a
  // prompt. New keeps path and currentFileName, and the empty text now differs from the snapshot,
  // so the document counts as changed.
  savedThenEdited(document(), "bind a x", "bind a x");
  document().setPath(file);
  document().setCurrentFileName(file);
  newDocument();
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(document().text(), "");
  EXPECT_EQ(document().path(), file);
  EXPECT_EQ(document().currentFileName(), file);
  EXPECT_TRUE(document().isChanged());
}

TEST_P(EachDocument, NewAnsweredNoDiscardsTheChanges) {
  document().setText("unsaved");
  ui.answerPrompt(PromptAnswer::No);
  newDocument();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt()));
  EXPECT_EQ(document().text(), "");
  EXPECT_FALSE(document().isChanged());
  EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_P(EachDocument, NewAnsweredCancelKeepsEverything) {
  document().setText("unsaved");
  ui.answerPrompt(PromptAnswer::Cancel);
  newDocument();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt()));
  EXPECT_EQ(document().text(), "unsaved");
  // cancelcheck is compared with the Side field: after a Cancel it is expected true for the
  // autoexec and false for the config.
  EXPECT_EQ(commands.cancelcheck(), GetParam().cancelcheckAfterCancel);
}

// The Yes answer's dialog starts at a, the file last named. The text "second" goes to b, then the
// document clears. Saving from the prompt moves neither path nor snapshot: path stays a, snapshot
// stays "first", and only currentFileName becomes b.
TEST_P(EachDocument, NewAnsweredYesSavesToTheChosenFileThenClears) {
  const std::string a = folder.file("a.cfg");
  const std::string b = folder.file("b.cfg");
  document().setText("first");
  ui.answerFile(a);
  save();
  document().setTextFromPane("second");
  ui.answerPrompt(PromptAnswer::Yes);
  ui.answerFile(b);
  newDocument();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent(defaultName()), prompt(), saveDialogEvent(a)));
  EXPECT_EQ(contentOf(b), "second");
  EXPECT_EQ(document().text(), "");
  EXPECT_EQ(document().path(), a);
  EXPECT_EQ(document().currentFileName(), b);
  EXPECT_EQ(document().snapshot(), "first");

  // With a path known, Save writes to the file the dialog last named.
  document().setTextFromPane("third");
  save();
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(contentOf(b), "third");
  EXPECT_EQ(contentOf(a), "first");
}

TEST_P(EachDocument, NewAnsweredYesWithTheDialogCancelledKeepsTheDocument) {
  document().setText("unsaved");
  ui.answerPrompt(PromptAnswer::Yes);
  ui.cancelFile();
  newDocument();
  // The dialog opened from the prompt shows currentFileName, empty here, not the default name that
  // a plain Save shows.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt(), saveDialogEvent("")));
  EXPECT_EQ(document().text(), "unsaved");
  EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_P(EachDocument, OpenLoadsTheFileAndTakesItsNameButNotItsSnapshot) {
  const std::string file = folder.file("game.cfg");
  put(file, "bind \"w\" \"+forward\"\r\n");
  ui.answerFile(file);
  open();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(openDialogEvent("")));
  EXPECT_EQ(document().text(), "bind \"w\" \"+forward\"\r\n");
  EXPECT_EQ(document().path(), file);
  EXPECT_EQ(document().currentFileName(), file);
  // Open sets path and currentFileName but leaves the snapshot empty, which is why the prompt
  // below still appears.
  EXPECT_EQ(document().snapshot(), "");

  // Nothing saved since start-up: the loaded text counts as changed.
  ui.answerPrompt(PromptAnswer::Cancel);
  newDocument();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt()));
  EXPECT_EQ(document().text(), "bind \"w\" \"+forward\"\r\n");
}

TEST_P(EachDocument, OpenShowsTheFileTheDialogLastNamed) {
  const std::string file = folder.file("saved.cfg");
  document().setText("x");
  ui.answerFile(file);
  save();
  ui.cancelFile();
  open();
  // The open dialog starts at the file the save dialog last named.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName()), openDialogEvent(file)));
  EXPECT_EQ(document().text(), "x");
}

TEST_P(EachDocument, OpenAnsweredCancelAtThePromptShowsNoDialog) {
  document().setText("unsaved");
  ui.answerPrompt(PromptAnswer::Cancel);
  open();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt()));
  EXPECT_EQ(document().text(), "unsaved");
}

TEST_P(EachDocument, OpenAnsweredNoReplacesTheText) {
  const std::string file = folder.file("other.cfg");
  put(file, "other");
  document().setText("unsaved");
  ui.answerPrompt(PromptAnswer::No);
  ui.answerFile(file);
  open();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt(), openDialogEvent("")));
  EXPECT_EQ(document().text(), "other");
}

TEST_P(EachDocument, OpenSavedFirstThenCancelledKeepsTheText) {
  const std::string file = folder.file("kept.cfg");
  document().setText("old text");
  ui.answerPrompt(PromptAnswer::Yes);
  ui.answerFile(file);
  ui.cancelFile();
  open();
  // Yes writes the old text to kept.cfg, and the open dialog then starts there. Cancelling the
  // open keeps the text, and because saving from the prompt sets neither path nor snapshot, the
  // document stays changed with an empty path.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt(), saveDialogEvent(""), openDialogEvent(file)));
  EXPECT_EQ(contentOf(file), "old text");
  EXPECT_EQ(document().text(), "old text");
  EXPECT_EQ(document().path(), "");
  EXPECT_TRUE(document().isChanged());
}

// The bytes show in the encoding detected for them, which a save then writes them in again.
TEST_P(EachDocument, OpenShowsTheBytesInTheirEncodingAndSavesThemBack) {
  struct Case {
    std::string bytes;
    Encoding encoding;
    std::string text;
  };
  const Case cases[] = {
      {"say \"caf\xE9 \xFC\"", Encoding::Latin1, "say \"café ü\""},
      {"say \"caf\xC3\xA9 \xE2\x88\x9A\"", Encoding::Utf8, "say \"café √\""},
      {"say \"hi\"", Encoding::Latin1, "say \"hi\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = folder.file("script.cfg");
    put(file, c.bytes);
    // markSaved makes the current text the snapshot, so open asks no unsaved-changes question
    // before its dialog.
    document().markSaved();
    ui.answerFile(file);
    open();
    // This discards the open-dialog event; the test checks only text, encoding and bytes.
    ui.takeEvents();
    EXPECT_EQ(document().text(), c.text);
    EXPECT_EQ(document().encoding(), c.encoding);
    // Emptying the file and setting the known bytes to match makes the disk agree with what the
    // document last knew. The save then writes c.bytes afresh, and the check below sees only what
    // the save produced.
    put(file, "");
    document().setKnownFileBytes("");
    save();
    ui.takeEvents();
    EXPECT_EQ(contentOf(file), c.bytes);
  }
}

TEST_P(EachDocument, NewIsLatin1) {
  // markSaved removes the unsaved-changes question, so newDocument runs straight through. It must
  // reset the encoding to Latin1 whatever was set before.
  document().setEncoding(Encoding::Utf8);
  document().markSaved();
  newDocument();
  EXPECT_EQ(document().encoding(), Encoding::Latin1);
}

// A file opened and saved again without an edit is written back identical.
TEST_P(EachDocument, OpenThenSaveGivesTheFileBackByteForByte) {
  std::string everyByte;
  for (int value = 0; value < 256; ++value) {
    everyByte.push_back(static_cast<char>(value));
  }
  // The cases are empty input, RTF-like text, mixed line endings, embedded NULs (an explicit
  // length of 18 keeps them), all 256 byte values, and a byte-order mark inside a line. None may
  // be altered by opening and saving; for example, line endings are not normalized.
  const std::array<std::string, 6> contents = {
      "",
      R"({\rtf1\ansi\deff0 {\fonttbl {\f0 Arial;}} hello})",
      "crlf\r\nlf\ncr\rmixed\n\r\r\nend",
      std::string("nul\0in\0the middle\0", 18),
      everyByte,
      "say \"\xEF\xBB\xBF\xE2\x88\x9A\"\r\n",
  };
  for (const std::string& content : contents) {
    SCOPED_TRACE(::testing::PrintToString(content));
    const std::string file = folder.file("round.cfg");
    put(file, content);
    document().markSaved();
    ui.answerFile(file);
    open();
    // Marking saved after the open makes the loaded text the snapshot, so the save below writes
    // the text as read.
    document().markSaved();
    // Changed from outside since it was read: the user keeps the program's text.
    put(file, "to be replaced");
    // No at the outside-change question keeps the program's text, so the save overwrites "to be
    // replaced" with what was read.
    ui.answerPrompt(PromptAnswer::No);
    save();
    ui.takeEvents();
    EXPECT_EQ(contentOf(file), content);
  }
}

TEST_P(EachDocument, ReportsAFileThatCannotBeOpenedAndChangesNothing) {
  const std::string missing = folder.file("missing.cfg");
  const std::string kept = folder.file("kept.cfg");
  // A directory named like a script, used as a choice that cannot be opened as a file.
  fs::create_directory(folder.file("folder.cfg"));
  struct Case {
    std::string chosen;
    std::string message;
  };
  // The three failures are a missing file, a directory, and /proc/self/mem, which opens on Linux
  // but gives an input/output error when read from its start. Each message carries the system's
  // error text after the path.
  const std::array<Case, 3> cases = {{
      {missing, "Could not open " + missing + ": No such file or directory"},
      {folder.file("folder.cfg"),
       "Could not open " + folder.file("folder.cfg") + ": Is a directory"},
      {"/proc/self/mem", "Could not open /proc/self/mem: Input/output error"},
  }};
  for (const Case& c : cases) {
    savedThenEdited(document(), "saved", "typed");
    document().setPath(kept);
    document().setCurrentFileName(kept);
    ui.answerPrompt(PromptAnswer::No);
    ui.answerFile(c.chosen);
    open();
    // The open dialog starts at kept, the current file. After the failure, text, snapshot, path
    // and name are all as before.
    EXPECT_THAT(ui.takeEvents(), ElementsAre(prompt(), openDialogEvent(kept),
                                             messageEvent(c.message, MessageIcon::Exclamation)));
    EXPECT_EQ(document().text(), "typed");
    EXPECT_EQ(document().snapshot(), "saved");
    EXPECT_EQ(document().path(), kept);
    EXPECT_EQ(document().currentFileName(), kept);
  }
}

TEST_P(EachDocument, ReportsAFailedFirstSaveAndChangesNothing) {
  // The folder "gone" is never created, so the file cannot be created in it.
  const std::string gone = folder.file("gone/x.cfg");
  fs::create_directory(folder.file("folder.cfg"));
  struct Case {
    std::string chosen;
    std::string message;
  };
  // /dev/full opens for writing, but every write fails with no space left, so that case fails at
  // writing rather than at opening.
  const Case cases[] = {
      {gone, "Could not save " + gone + ": No such file or directory"},
      {folder.file("folder.cfg"),
       "Could not save " + folder.file("folder.cfg") + ": Is a directory"},
      {"/dev/full", "Could not save /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    document().setText("unsaved " + c.chosen);
    ui.answerFile(c.chosen);
    save();
    EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName()),
                                             messageEvent(c.message, MessageIcon::Exclamation)));
    EXPECT_TRUE(document().isChanged());
    EXPECT_EQ(document().path(), "");
    EXPECT_EQ(document().currentFileName(), "");
  }
  // Only the directory made above remains: no failed save leaves a partial file or a backup
  // behind.
  EXPECT_THAT(folder.names(), ElementsAre("folder.cfg"));
}

// The file's own name, the document's default name here, asks the question.
TEST_P(EachDocument, SavesAReadOnlyScriptOnlyWhenTheUserSaysSoAndKeepsItReadOnly) {
  struct Case {
    PromptAnswer answer;
    std::string content;
    bool changed;
  };
  const Case cases[] = {{PromptAnswer::Yes, "typed", false},
                        {PromptAnswer::No, "saved", true},
                        {PromptAnswer::Cancel, "saved", true}};
  const std::string file = folder.file(defaultName());
  for (const Case& c : cases) {
    // The file is removed first because the previous round left it read-only for its owner too.
    fs::remove(file);
    put(file, "saved");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    savedThenEdited(document(), "saved", "typed");
    document().setPath(file);
    document().setCurrentFileName(file);
    // Setting the known bytes to match the disk means no outside-change question comes before the
    // read-only one.
    document().setKnownFileBytes("saved");
    ui.answerPrompt(c.answer);
    save();
    EXPECT_THAT(ui.takeEvents(),
                ElementsAre(promptEvent(defaultName() +
                                        " is read-only. Save anyway and keep it read-only?")));
    EXPECT_EQ(contentOf(file), c.content);
    EXPECT_EQ(document().isChanged(), c.changed);
    // Even after Yes writes the file, its permissions come back read-only for owner, group and
    // others.
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
}

TEST_P(EachDocument, ReportsAFailedBackupAndLeavesTheScriptAsItWas) {
  const std::string file = folder.file("mine.cfg");
  put(file, "saved");
  // This replace step renames as usual, except when the target ends in ".bak". Then it sets errno
  // to ENOSPC and returns -1, as a failed rename does, so only the backup step fails. The message
  // below takes its error text from that errno.
  const ReplaceFile noRoomForTheBackup = [](const char* from, const char* to) {
    if (!std::string_view(to).ends_with(".bak")) {
      return ::rename(from, to);
    }
    errno = ENOSPC;
    return -1;
  };
  // The designated initializer sets only replace; the other SaveSteps members keep their defaults.
  FileCommands failing{autoexec, config, ui, SaveSteps{.replace = noRoomForTheBackup}};
  savedThenEdited(document(), "saved", "typed");
  document().setPath(file);
  document().setCurrentFileName(file);
  (failing.*(GetParam().save))();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(messageEvent("Could not back up " + file +
                                           ", so it was not saved. Could not save " + file +
                                           ".bak: No space left on device",
                                       MessageIcon::Exclamation)));
  EXPECT_EQ(contentOf(file), "saved");
  // The script is untouched, and no temporary file or backup is left in the folder.
  EXPECT_THAT(folder.names(), ElementsAre("mine.cfg"));
  EXPECT_TRUE(document().isChanged());
}

// The backup comes back as an unsaved change; the script on disk waits for the next save.
TEST_P(EachDocument, RestoresTheBackupIntoTheDocumentOnly) {
  const std::string file = folder.file("mine.cfg");
  document().setText("first");
  ui.answerFile(file);
  save();
  document().setTextFromPane("second");
  save();
  ui.takeEvents();
  (commands.*(GetParam().restoreBackup))();
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(document().text(), "first");
  EXPECT_TRUE(document().isChanged());
  EXPECT_TRUE(document().lastChangeUndoable());
  EXPECT_EQ(contentOf(file), "second");

  // With the backup removed, restoring reports the open failure and leaves the current text in
  // place.
  fs::remove(file + ".bak");
  document().setTextFromPane("third");
  (commands.*(GetParam().restoreBackup))();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(messageEvent("Could not open " + file + ".bak: No such file or directory",
                                       MessageIcon::Exclamation)));
  EXPECT_EQ(document().text(), "third");
}

TEST_P(EachDocument, ReportsAFailedSaveToAKnownPathAndKeepsTheDocumentChanged) {
  savedThenEdited(document(), "saved", "typed");
  // A known path skips the dialog, so the write to /dev/full fails directly. The snapshot and the
  // changed state stay as they were.
  document().setPath("/dev/full");
  document().setCurrentFileName("/dev/full");
  save();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(messageEvent("Could not save /dev/full: No space left on device",
                                       MessageIcon::Exclamation)));
  EXPECT_EQ(document().snapshot(), "saved");
  EXPECT_TRUE(document().isChanged());
}

TEST_P(EachDocument, ReportsAFailedSaveAsAndChangesNothing) {
  const std::string gone = folder.file("gone/x.cfg");
  document().setText("unsaved");
  // The folder "gone" does not exist, so Save As fails. currentFileName and path are only set
  // after a successful write, and both stay empty.
  ui.answerFile(gone);
  saveAs();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent(defaultName()),
                          messageEvent("Could not save " + gone + ": No such file or directory",
                                       MessageIcon::Exclamation)));
  EXPECT_EQ(document().currentFileName(), "");
  EXPECT_EQ(document().path(), "");
  EXPECT_TRUE(document().isChanged());
}

TEST_P(EachDocument, WritesLatin1LettersAsOneByteEach) {
  const std::string file = folder.file("latin.cfg");
  // The source literal is UTF-8. In the default Latin1, é and ü become the single bytes 0xE9 and
  // 0xFC.
  document().setText("say \"café ü\"\r\n");
  ui.answerFile(file);
  save();
  ui.takeEvents();
  EXPECT_EQ(contentOf(file), "say \"caf\xE9 \xFC\"\r\n");
}

TEST_P(EachDocument, RefusesToSaveACharacterItsEncodingCannotHold) {
  struct Case {
    std::string text;
    Encoding encoding;
    std::string refused;
  };
  const Case cases[] = {
      {"say \"5€ each\"", Encoding::Latin1, "U+20AC (€), which Latin-1"},
      {"say \"café\"", Encoding::Windows1251, "U+00E9 (é), which Windows-1251"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = folder.file("existing.cfg");
    put(file, "old content");
    document().setText(c.text);
    document().setEncoding(c.encoding);
    ui.answerFile(file);
    saveAs();
    // The message joins the path, the character as describeCharacter shows it, and the encoding's
    // name. The existing file keeps its old content.
    EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent(defaultName()),
                                             messageEvent("Could not save " + file +
                                                              ": the text holds the character " +
                                                              c.refused + " cannot hold.",
                                                          MessageIcon::Exclamation)));
    EXPECT_EQ(contentOf(file), "old content");
    EXPECT_THAT(folder.names(), ElementsAre("existing.cfg"));
    EXPECT_TRUE(document().isChanged());
    EXPECT_EQ(document().currentFileName(), "");
  }
}

// Before and after a first Save alike, a file chosen to be written always goes through the save
// dialog, which asks before it replaces an existing file.
TEST_P(EachDocument, SaveAsOntoAnExistingFileGoesThroughTheSaveDialog) {
  const std::string file = folder.file("existing.cfg");
  put(file, "old");
  document().setText("new");
  ui.answerFile(file);
  saveAs();
  document().setTextFromPane("newer");
  ui.answerFile(file);
  saveAs();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent(defaultName()), saveDialogEvent(defaultName())));
  EXPECT_EQ(contentOf(file), "newer");
}

TEST_F(FileCommandsTest, OpensAndSavesA100MiBScriptByteForByte) {
  // 100U << 20U is 104857600 bytes of 'x'. Every 4099th byte is set to its offset mod 256; offset
  // 4099 gets 3, offset 8198 gets 6.
  std::string content(100U << 20U, 'x');
  for (std::size_t at = 0; at < content.size(); at += 4099) {
    content[at] = static_cast<char>(at % 256);
  }
  const std::string file = folder.file("large.cfg");
  put(file, content);
  ui.answerFile(file);
  commands.openAutoexec();
  autoexec.markSaved();
  // Changed from outside since it was read: the user keeps the program's text.
  put(file, "to be replaced");
  ui.answerPrompt(PromptAnswer::No);
  commands.saveAutoexec();
  ui.takeEvents();
  // EXPECT_TRUE over == avoids printing two 100 MiB strings when the check fails.
  EXPECT_TRUE(contentOf(file) == content);
}

const std::string kOutsidePrompt =
    "config.cfg was changed on disk since Vornix read or wrote it.\r\n\r\n"
    "Yes: reload it from disk (Undo brings your changes back).\r\n"
    "No: keep Vornix's text; the next save overwrites the file.\r\n"
    "Cancel: show both, the file's text beside with its differing lines marked, and decide "
    "later.";

// config.cfg opened with "bind a old", then written by the game.
class OutsideChange : public FileCommandsTest {
 protected:
  // markSaved after the open makes "bind a old" the snapshot, so the script starts unchanged. The
  // later put changes only the disk.
  void SetUp() override {
    put(file, "bind a old");
    ui.answerFile(file);
    commands.openConfig();
    config.markSaved();
    ui.takeEvents();
    put(file, "bind a game");
  }
  // This initializer runs before SetUp, and folder is a base-class member already built, so file
  // is ready when SetUp uses it.
  const std::string file = folder.file("config.cfg");
};

TEST_F(OutsideChange, AnUnchangedScriptIsReloadedAndTheStatusLineSaysSo) {
  // An unchanged script is reloaded without a question, and the notice comes back as a status
  // line. The second call returns nothing because the disk now matches what was read.
  EXPECT_THAT(commands.noticeOutsideChanges(),
              ElementsAre("config.cfg was changed on disk and has been reloaded."));
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(config.text(), "bind a game");
  EXPECT_FALSE(config.isChanged());
  EXPECT_THAT(commands.noticeOutsideChanges(), IsEmpty());
}

// Each answer, asked while the program runs and again at the moment of saving.
TEST_F(OutsideChange, AChangedScriptAsksWhichTextToKeep) {
  struct Case {
    PromptAnswer answer;
    std::string text;  // the document's after the answer
    bool changed;
    std::string onDiskAfterSave;
  };
  const Case cases[] = {
      {PromptAnswer::Yes, "bind a game", false, "bind a game"},
      {PromptAnswer::No, "bind a mine", true, "bind a mine"},
      {PromptAnswer::Cancel, "bind a mine", true, "bind a game"},
  };
  // reset restores both sides: the disk and the known bytes hold "bind a old", the document is
  // edited to "bind a mine", and then the disk becomes "bind a game".
  const auto reset = [&] {
    put(file, "bind a old");
    config.setText("bind a old");
    config.markSaved();
    config.setKnownFileBytes("bind a old");
    config.setTextFromPane("bind a mine");
    put(file, "bind a game");
  };
  for (const Case& c : cases) {
    reset();
    ui.answerPrompt(c.answer);
    EXPECT_THAT(commands.noticeOutsideChanges(), IsEmpty());
    EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kOutsidePrompt)));
    EXPECT_EQ(config.text(), c.text);
    EXPECT_EQ(config.isChanged(), c.changed);
    // Only Cancel shows the file's text beside the program's; ui collects those in filesOnDisk.
    EXPECT_EQ(ui.filesOnDisk.size(), c.answer == PromptAnswer::Cancel ? 1U : 0U);
    ui.filesOnDisk.clear();
    // Cancel leaves the question for the save; a decided one is not asked again.
    if (c.answer == PromptAnswer::Cancel) {
      ui.answerPrompt(PromptAnswer::Cancel);
    }
    // After Yes the text equals the disk, and after No the save overwrites the game's text. After
    // Cancel the save asks again, and a second Cancel leaves the game's text on disk.
    commands.saveConfig();
    EXPECT_EQ(ui.takeEvents().size(), c.answer == PromptAnswer::Cancel ? 1U : 0U);
    EXPECT_EQ(contentOf(file), c.onDiskAfterSave);

    // The second half asks the same question at the moment of saving, with no notice beforehand.
    // Only No writes "bind a mine".
    reset();
    ui.answerPrompt(c.answer);
    commands.saveConfig();
    EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kOutsidePrompt)));
    EXPECT_EQ(config.text(), c.text);
    EXPECT_EQ(contentOf(file), c.answer == PromptAnswer::No ? "bind a mine" : "bind a game");
  }
}

// Cancel shows the file's text beside Vornix's, with the lines that Vornix's text lacks.
TEST_F(OutsideChange, ShowingBothGivesTheFilesTextAndItsDifferingLines) {
  put(file, "unbindall\nbind \"a\" \"game\"\nbind \"w\" \"+forward\"\n");
  config.setTextFromPane("unbindall\r\nbind \"w\" \"+forward\"\r\nbind \"x\" \"buy\"\r\n");
  ui.answerPrompt(PromptAnswer::Cancel);
  EXPECT_THAT(commands.noticeOutsideChanges(), IsEmpty());
  EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kOutsidePrompt)));
  ASSERT_EQ(ui.filesOnDisk.size(), 1U);
  const FileOnDisk& shown = ui.filesOnDisk.front();
  EXPECT_EQ(shown.path, file);
  EXPECT_EQ(shown.text, "unbindall\nbind \"a\" \"game\"\nbind \"w\" \"+forward\"\n");
  EXPECT_THAT(shown.differingLines, ElementsAre(1U));
  EXPECT_TRUE(config.isChanged());
  EXPECT_EQ(contentOf(file), shown.text);
  // The watcher may report one change twice: the file as it was shown is not asked about again,
  // but the next change is.
  EXPECT_THAT(commands.noticeOutsideChanges(), IsEmpty());
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  put(file, "bind a later");
  ui.answerPrompt(PromptAnswer::No);
  EXPECT_THAT(commands.noticeOutsideChanges(), IsEmpty());
  EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kOutsidePrompt)));
  // No shows nothing new, so filesOnDisk still holds only the entry from the earlier Cancel.
  EXPECT_EQ(ui.filesOnDisk.size(), 1U);
}

TEST_F(OutsideChange, ARemovedScriptCountsAsUnsavedAndThePlayerIsTold) {
  fs::remove(file);
  // A removed script gives a message rather than a question, and its text becomes an unsaved
  // change.
  EXPECT_THAT(commands.noticeOutsideChanges(), IsEmpty());
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(messageEvent(
                  "config.cfg was removed from disk. Vornix keeps its text as unsaved changes.",
                  MessageIcon::Exclamation)));
  EXPECT_TRUE(config.isChanged());
  // The path is still known, so the save recreates the file without a dialog, using the document's
  // text "bind a old".
  commands.saveConfig();
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(contentOf(file), "bind a old");
  EXPECT_FALSE(config.isChanged());
}

// The game writes config.cfg while Vornix saves it, between the backup and the replacement: the
// save stops and asks the same question. Keeping Vornix's text saves it over the game's, which the
// backup keeps; nothing the game wrote is lost unasked.
TEST(ChangeDuringSave, AsksBeforeReplacingAScriptWrittenMeanwhile) {
  struct Case {
    PromptAnswer answer;
    std::string text;  // the document's after the save
    bool changed;
    std::string onDisk;
    std::string backup;
  };
  const Case cases[] = {
      {PromptAnswer::Yes, "bind a game", false, "bind a game", "bind a old"},
      {PromptAnswer::No, "bind a mine", false, "bind a mine", "bind a game"},
      {PromptAnswer::Cancel, "bind a mine", true, "bind a game", "bind a old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Each answer gets its own folder and objects, so nothing carries over between cases.
    const TempFolder folder;
    const std::string file = folder.file("config.cfg");
    bool gameWrote = false;
    // The first time a ".bak" target is asked for, this writes the game's text to the script and
    // then renames as usual. The lambda captures file and gameWrote by reference, and both outlive
    // commands within the iteration.
    const SaveSteps steps{.replace = [&](const char* from, const char* to) {
      if (!gameWrote && std::string_view(to).ends_with(".bak")) {
        put(file, "bind a game");
        gameWrote = true;
      }
      return ::rename(from, to);
    }};
    ScriptDocument autoexec{"autoexec.cfg", "autoexec"};
    ScriptDocument config{"config.cfg", "config"};
    ScriptedInteraction ui;
    FileCommands commands{autoexec, config, ui, steps};
    put(file, "bind a old");
    ui.answerFile(file);
    commands.openConfig();
    ui.takeEvents();
    config.markSaved();
    config.setTextFromPane("bind a mine");

    ui.answerPrompt(c.answer);
    commands.saveConfig();
    // With Yes the text reloads and the old text stays in the backup. With No the program's text
    // is written and the game's text becomes the backup. With Cancel nothing is replaced.
    EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kOutsidePrompt)));
    EXPECT_EQ(config.text(), c.text);
    EXPECT_EQ(config.isChanged(), c.changed);
    EXPECT_EQ(contentOf(file), c.onDisk);
    EXPECT_EQ(contentOf(file + ".bak"), c.backup);
    EXPECT_EQ(ui.filesOnDisk.size(), c.answer == PromptAnswer::Cancel ? 1U : 0U);
    // This test has no fixture, so ui's problems are checked here in each iteration.
    EXPECT_THAT(ui.problems(), IsEmpty());
  }
}

TEST_F(FileCommandsTest, SaveAutoexecAsGivesSaveItsFile) {
  const std::string file = folder.file("as.cfg");
  autoexec.setText("a");
  ui.answerFile(file);
  // The autoexec's Save As sets path, so the Save that follows writes to as.cfg without a dialog.
  commands.saveAutoexecAs();
  autoexec.setTextFromPane("b");
  commands.saveAutoexec();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent("autoexec.cfg")));
  EXPECT_EQ(contentOf(file), "b");
}

TEST_F(FileCommandsTest, SaveConfigAsWithNoPathKnownLeavesSaveAskingAgain) {
  const std::string copy = folder.file("copy.cfg");
  const std::string file = folder.file("config.cfg");
  config.setText("bind a x");
  ui.answerFile(copy);
  commands.saveConfigAs();
  config.setTextFromPane("bind b y");
  ui.answerFile(file);
  // Save As left the config's path empty, so this Save opens the dialog again, and the chosen file
  // becomes the path.
  commands.saveConfig();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent("config.cfg"), saveDialogEvent("config.cfg")));
  EXPECT_EQ(contentOf(copy), "bind a x");
  EXPECT_EQ(contentOf(file), "bind b y");
  EXPECT_EQ(config.path(), file);
}

TEST_F(FileCommandsTest, SaveConfigAsWithAPathKnownRedirectsSave) {
  const std::string file = folder.file("config.cfg");
  const std::string copy = folder.file("copy.cfg");
  config.setText("one");
  ui.answerFile(file);
  commands.saveConfig();
  config.setTextFromPane("two");
  ui.answerFile(copy);
  commands.saveConfigAs();
  config.setTextFromPane("three");
  // The path stays config.cfg, yet this Save writes to copy.cfg, the currentFileName set by Save
  // As.
  commands.saveConfig();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent("config.cfg"), saveDialogEvent("config.cfg")));
  EXPECT_EQ(config.path(), file);
  EXPECT_EQ(contentOf(file), "one");
  EXPECT_EQ(contentOf(copy), "three");
}

TEST_F(FileCommandsTest, SaveAllSavesBothDocuments) {
  autoexec.setText("alias a b\r\n\r\n");
  config.setText("bind \"k\" \"a\"\r\n");
  ui.answerFile(folder.file("autoexec.cfg"));
  ui.answerFile(folder.file("config.cfg"));
  // Neither document has a path, so each gets its own dialog, the autoexec's first.
  commands.saveAll();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent("autoexec.cfg"), saveDialogEvent("config.cfg")));
  EXPECT_EQ(contentOf(folder.file("autoexec.cfg")), "alias a b\r\n\r\n");
  EXPECT_EQ(contentOf(folder.file("config.cfg")), "bind \"k\" \"a\"\r\n");
  EXPECT_FALSE(autoexec.isChanged());
  EXPECT_FALSE(config.isChanged());
}

TEST_F(FileCommandsTest, SaveAllGoesOnToTheConfigWhenTheAutoexecSaveIsCancelledOrFails) {
  autoexec.setText("a");
  config.setText("c");
  ui.cancelFile();
  ui.answerFile(folder.file("config.cfg"));
  commands.saveAll();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent("autoexec.cfg"), saveDialogEvent("config.cfg")));
  EXPECT_TRUE(autoexec.isChanged());
  EXPECT_FALSE(config.isChanged());

  config.setTextFromPane("c2");
  // The config now has a path, so the one dialog is the autoexec's. /dev/full fails there, and the
  // config is still saved to config.cfg without a dialog.
  ui.answerFile("/dev/full");
  commands.saveAll();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(saveDialogEvent("autoexec.cfg"),
                          messageEvent("Could not save /dev/full: No space left on device",
                                       MessageIcon::Exclamation)));
  EXPECT_EQ(contentOf(folder.file("config.cfg")), "c2");
}

TEST_F(FileCommandsTest, NewAllClearsBothAfterTheirQuestions) {
  autoexec.setText("a");
  config.setText("c");
  ui.answerPrompt(PromptAnswer::No);
  ui.answerPrompt(PromptAnswer::No);
  commands.newAll();
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(promptEvent(kAutoexecPrompt), promptEvent(kConfigPrompt)));
  EXPECT_EQ(autoexec.text(), "");
  EXPECT_EQ(config.text(), "");
  // newAll leaves cancelcheck false after answering both questions.
  EXPECT_FALSE(commands.cancelcheck());
}

TEST_F(FileCommandsTest, NewAllCancelledAtTheAutoexecQuestionKeepsBoth) {
  autoexec.setText("a");
  config.setText("c");
  ui.answerPrompt(PromptAnswer::Cancel);
  commands.newAll();
  // Cancel at the autoexec question stops newAll before the config question.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kAutoexecPrompt)));
  EXPECT_EQ(autoexec.text(), "a");
  EXPECT_EQ(config.text(), "c");
  EXPECT_FALSE(commands.cancelcheck());
}

TEST_F(FileCommandsTest, NewAllGoesOnAfterACancelledSaveDialog) {
  autoexec.setText("a");
  config.setText("c");
  ui.answerPrompt(PromptAnswer::Yes);
  ui.cancelFile();
  ui.answerPrompt(PromptAnswer::No);
  commands.newAll();
  // A cancelled save dialog keeps the autoexec's text but does not stop newAll from asking about
  // the config.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kAutoexecPrompt), saveDialogEvent(""),
                                           promptEvent(kConfigPrompt)));
  EXPECT_EQ(autoexec.text(), "a");
  EXPECT_EQ(config.text(), "");
}

TEST_F(FileCommandsTest, ACancelLeftByNewAutoexecDoesNotStopALaterNewAll) {
  autoexec.setText("a");
  config.setText("c");
  ui.answerPrompt(PromptAnswer::Cancel);
  commands.newAutoexec();
  EXPECT_TRUE(commands.cancelcheck());
  ui.answerPrompt(PromptAnswer::No);
  ui.answerPrompt(PromptAnswer::No);
  commands.newAll();
  // The first autoexec prompt comes from newAutoexec. newAll still asks about both documents
  // despite the leftover cancelcheck, then clears it.
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(promptEvent(kAutoexecPrompt), promptEvent(kAutoexecPrompt),
                          promptEvent(kConfigPrompt)));
  EXPECT_EQ(autoexec.text(), "");
  EXPECT_EQ(config.text(), "");
  EXPECT_FALSE(commands.cancelcheck());
}

TEST_F(FileCommandsTest, ExitWithNothingChangedEndsWithoutAsking) {
  EXPECT_TRUE(commands.exitFlow());
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
}

// How each run of answers ends the exit flow, with the autoexec text "a" and the config text "c"
// to be kept. A file answer "@/NAME" names the file NAME in the fixture's folder.
struct ExitCase {
  const char* name;
  std::vector<ScriptedInteraction::Reply> answers;
  bool ends;
  std::vector<Event> events;
  // Each entry is "name=content" for a file in the folder, in the order folder.names() gives.
  std::vector<std::string> written;
};

class ExitFlow : public FileCommandsTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitFlow, AsksAboutEachChangedDocumentInTurn) {
  const ExitCase& c = GetParam();
  autoexec.setText("a");
  config.setText("c");
  // The answer is copied, so its path can be rewritten: the folder is only known once the fixture
  // exists.
  for (ScriptedInteraction::Reply answer : c.answers) {
    auto* file = std::get_if<ScriptedInteraction::FileAnswer>(&answer);
    // FileAnswer holds an optional path, and std::nullopt stands for a cancelled dialog.
    if (file != nullptr && file->path && file->path->starts_with("@/")) {
      file->path = folder.file(file->path->substr(2));
    }
    ui.queue(answer);
  }
  EXPECT_EQ(commands.exitFlow(), c.ends);
  EXPECT_EQ(ui.takeEvents(), c.events);
  std::vector<std::string> written;
  for (const std::string& name : folder.names()) {
    written.push_back(name + "=" + contentOf(folder.file(name)));
  }
  EXPECT_EQ(written, c.written);
  // The exit flow marks nothing saved.
  EXPECT_TRUE(autoexec.isChanged());
  EXPECT_TRUE(config.isChanged());
}

using FileAnswer = ScriptedInteraction::FileAnswer;

// Each save dialog here shows currentFileName, which is empty. A Cancel, a cancelled dialog or a
// failed save ends the flow with false, and a failure at the autoexec stops before the config
// question.
std::vector<ExitCase> exitCases() {
  const Event autoexecPrompt = promptEvent(kAutoexecPrompt);
  const Event configPrompt = promptEvent(kConfigPrompt);
  return {
      {"NoAndNo", {PromptAnswer::No, PromptAnswer::No}, true, {autoexecPrompt, configPrompt}, {}},
      {"CancelFirst", {PromptAnswer::Cancel}, false, {autoexecPrompt}, {}},
      {"NoThenCancel",
       {PromptAnswer::No, PromptAnswer::Cancel},
       false,
       {autoexecPrompt, configPrompt},
       {}},
      {"YesAndYes",
       {PromptAnswer::Yes, FileAnswer{"@/a.cfg"}, PromptAnswer::Yes, FileAnswer{"@/c.cfg"}},
       true,
       {autoexecPrompt, saveDialogEvent(""), configPrompt, saveDialogEvent("")},
       {"a.cfg=a", "c.cfg=c"}},
      {"YesThenCancel",
       {PromptAnswer::Yes, FileAnswer{"@/a.cfg"}, PromptAnswer::Cancel},
       false,
       {autoexecPrompt, saveDialogEvent(""), configPrompt},
       {"a.cfg=a"}},
      {"YesWithTheDialogCancelledStops",
       {PromptAnswer::Yes, FileAnswer{std::nullopt}},
       false,
       {autoexecPrompt, saveDialogEvent("")},
       {}},
      {"NoThenYesWithTheDialogCancelledStops",
       {PromptAnswer::No, PromptAnswer::Yes, FileAnswer{std::nullopt}},
       false,
       {autoexecPrompt, configPrompt, saveDialogEvent("")},
       {}},
      {"YesWithAFailedSaveStops",
       {PromptAnswer::Yes, FileAnswer{"/dev/full"}},
       false,
       {autoexecPrompt, saveDialogEvent(""),
        messageEvent("Could not save /dev/full: No space left on device",
                     MessageIcon::Exclamation)},
       {}},
  };
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitFlow, ::testing::ValuesIn(exitCases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

// While the game runs, it writes config.cfg again when it quits: saving that script asks first.
TEST(GameRunning, SavingTheConfigScriptAsksFirstAndTheAutoexecScriptDoesNot) {
  const TempFolder folder;
  ScriptDocument autoexec{"autoexec.cfg", "autoexec"};
  ScriptDocument config{"config.cfg", "config"};
  ScriptedInteraction ui;
  // The fourth argument keeps the default SaveSteps. The fifth is a callable that always returns
  // true here, so the config's save asks the game-running question after its dialog.
  FileCommands commands{autoexec, config, ui, {}, [] { return true; }};
  const std::string configFile = folder.file("config.cfg");
  const std::string autoexecFile = folder.file("autoexec.cfg");
  const std::string question =
      "The game is running: when it quits, it writes config.cfg again over what is saved now. "
      "Save anyway?";

  config.setText("bind \"a\" \"buy\"\n");
  ui.answerFile(configFile);
  ui.answerPrompt(PromptAnswer::No);
  commands.saveConfig();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent("config.cfg"), promptEvent(question)));
  // No at that question writes nothing, even though the dialog already chose the file.
  EXPECT_FALSE(fs::exists(configFile));
  EXPECT_TRUE(config.isChanged());

  ui.answerFile(configFile);
  ui.answerPrompt(PromptAnswer::Yes);
  commands.saveConfig();
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent("config.cfg"), promptEvent(question)));
  EXPECT_EQ(contentOf(configFile), "bind \"a\" \"buy\"\n");

  autoexec.setText("alias a b\n");
  ui.answerFile(autoexecFile);
  commands.saveAutoexec();
  // The autoexec save asks no such question.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(saveDialogEvent("autoexec.cfg")));
  EXPECT_EQ(contentOf(autoexecFile), "alias a b\n");
  EXPECT_THAT(ui.problems(), IsEmpty());
}

// The game's folder: both scripts open together, after the questions about unsaved changes.
class GameFolder : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(ui.problems(), IsEmpty()); }

  TempFolder folder;
  const std::string cstrike = folder.file("cstrike");
  const std::string other = folder.file("other");
  ScriptDocument autoexec{"autoexec.cfg", "autoexec"};
  ScriptDocument config{"config.cfg", "config"};
  ScriptedInteraction ui;
  std::vector<RecentItem> recent;
  // commands is built by an immediately invoked lambda so the recent listener is set before the
  // member is finished. The sixth argument supplies the folders the folder dialog offers.
  FileCommands commands = [this] {
    FileCommands made{
        autoexec, config, ui, {}, {}, [this] {
                        return std::vector<std::string>{cstrike, other}; }};
    // Each time FileCommands reports an item, rememberRecent updates `recent`.
    made.setRecentListener([this](const RecentItem& item) { rememberRecent(recent, item); });
    return made;
  }();
};

TEST_F(GameFolder, OpensBothScriptsOfTheChosenFolderAfterTheUsualQuestions) {
  fs::create_directory(cstrike);
  put(cstrike + "/autoexec.cfg", "alias a b\n");
  put(cstrike + "/config.cfg", "bind \"a\" \"game\"\n");
  autoexec.setTextFromPane("mine");
  config.setTextFromPane("mine too");
  ui.answerPrompt(PromptAnswer::No);
  ui.answerPrompt(PromptAnswer::No);
  ui.answerFile(cstrike);
  commands.openGameFolder();
  // Both unsaved-changes questions come before the folder dialog. Both scripts load from the
  // chosen folder, with currentFileName set to the folder plus the default file name, and one
  // GameFolder recent item is added.
  EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kAutoexecPrompt), promptEvent(kConfigPrompt),
                                           folderDialogEvent({cstrike, other})));
  EXPECT_EQ(autoexec.text(), "alias a b\n");
  EXPECT_EQ(config.text(), "bind \"a\" \"game\"\n");
  for (const ScriptDocument* document : {&autoexec, &config}) {
    EXPECT_FALSE(document->isChanged());
    EXPECT_EQ(document->currentFileName(), cstrike + "/" + document->defaultFileName());
    EXPECT_EQ(document->dialogFolder(), cstrike);
  }
  EXPECT_THAT(recent,
              ElementsAre(RecentItem{.kind = RecentItem::Kind::GameFolder, .path = cstrike}));

  // Cancel at a question, or in the folder dialog, opens nothing.
  autoexec.setTextFromPane("mine");
  ui.answerPrompt(PromptAnswer::Cancel);
  commands.openGameFolder();
  ui.answerPrompt(PromptAnswer::No);
  ui.cancelFile();
  commands.openGameFolder();
  // Cancel at the first question stops before the dialog. No followed by a cancelled folder dialog
  // opens nothing.
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(promptEvent(kAutoexecPrompt), promptEvent(kAutoexecPrompt),
                          folderDialogEvent({cstrike, other})));
  EXPECT_EQ(autoexec.text(), "mine");
}

// A fresh install has no autoexec.cfg: it starts empty, and its first save goes there.
TEST_F(GameFolder, AMissingScriptStartsEmptyAndIsSavedThere) {
  fs::create_directory(other);
  put(other + "/config.cfg", "bind \"a\" \"game\"\n");
  autoexec.setText("old");
  autoexec.markSaved();
  ui.answerFile(other);
  commands.openGameFolder();
  ui.takeEvents();
  // The missing autoexec.cfg leaves the text empty and unchanged. Its file name still points into
  // the chosen folder, so the save below writes there without a dialog.
  EXPECT_EQ(autoexec.text(), "");
  EXPECT_FALSE(autoexec.isChanged());
  autoexec.setTextFromPane("alias a b\r\n");
  commands.saveAutoexec();
  EXPECT_THAT(ui.takeEvents(), IsEmpty());
  EXPECT_EQ(contentOf(other + "/autoexec.cfg"), "alias a b\r\n");
  EXPECT_FALSE(autoexec.isChanged());
}

TEST_F(GameFolder, AScriptThatCannotBeReadLeavesBothDocumentsAsTheyWere) {
  fs::create_directories(cstrike + "/config.cfg");
  put(cstrike + "/autoexec.cfg", "alias a b\n");
  ui.answerFile(cstrike);
  commands.openGameFolder();
  // A directory named config.cfg makes reading fail. The readable autoexec is not loaded either,
  // and no recent item is added.
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(folderDialogEvent({cstrike, other}),
                          messageEvent("Could not open " + cstrike + "/config.cfg: Is a directory",
                                       MessageIcon::Exclamation)));
  EXPECT_EQ(autoexec.text(), "");
  EXPECT_EQ(autoexec.currentFileName(), "");
  EXPECT_THAT(recent, IsEmpty());
}

// Open Recent offers what was opened or saved; choosing it asks about unsaved changes and opens it
// without a dialog. The dialogs start in the folder used last for their script.
TEST_F(GameFolder, RecentItemsAndDialogFoldersFollowWhatWasUsed) {
  fs::create_directory(other);
  const std::string opened = other + "/mine.cfg";
  const std::string saved = folder.file("saved.cfg");
  put(opened, "bind \"b\" \"x\"\n");
  ui.answerFile(opened);
  commands.openConfig();
  config.markSaved();
  ui.answerFile(saved);
  commands.saveAutoexecAs();
  ui.answerFile(opened);
  commands.openAutoexec();
  ui.cancelFile();
  commands.saveConfigAs();
  ui.takeEvents();
  // In call order, the dialogs start at "" for openConfig and saveAutoexecAs, since nothing was
  // used yet. openAutoexec starts at the folder of saved, last used for the autoexec, and the
  // cancelled saveConfigAs starts at other, where the config was opened.
  EXPECT_THAT(ui.dialogFolders, ElementsAre("", "", fs::path(saved).parent_path(), other));
  // Newest first. The cancelled Save As adds nothing.
  EXPECT_THAT(recent, ElementsAre(RecentItem{.kind = RecentItem::Kind::Autoexec, .path = opened},
                                  RecentItem{.kind = RecentItem::Kind::Autoexec, .path = saved},
                                  RecentItem{.kind = RecentItem::Kind::Config, .path = opened}));

  config.setTextFromPane("changed");
  ui.answerPrompt(PromptAnswer::No);
  // Choosing a recent item asks about unsaved changes and then opens the item without a dialog.
  // saved holds the empty autoexec text, and the item moves to the front.
  commands.openRecent({.kind = RecentItem::Kind::Config, .path = saved});
  EXPECT_THAT(ui.takeEvents(), ElementsAre(promptEvent(kConfigPrompt)));
  EXPECT_EQ(config.currentFileName(), saved);
  EXPECT_EQ(config.text(), "");
  EXPECT_EQ(recent.front(), (RecentItem{.kind = RecentItem::Kind::Config, .path = saved}));
}

TEST(RecentItems, TheLastUsedComesFirstOnceAndTheOldestGo) {
  std::vector<RecentItem> items;
  for (int index = 0; index < 10; ++index) {
    rememberRecent(items, {.kind = RecentItem::Kind::Config, .path = std::to_string(index)});
  }
  rememberRecent(items, {.kind = RecentItem::Kind::Config, .path = "5"});
  rememberRecent(items, {.kind = RecentItem::Kind::Autoexec, .path = "5"});
  std::vector<std::string> paths;
  paths.reserve(items.size());
  for (const RecentItem& item : items) {
    paths.push_back(item.path);
  }
  // Trace: ten inserts leave 9 down to 2, eight items. Re-adding Config "5" moves it to the front;
  // Autoexec "5" differs by kind, so it is kept as a separate item, and 2 drops off the end.
  EXPECT_THAT(paths, ElementsAre("5", "5", "9", "8", "7", "6", "4", "3"));
  EXPECT_EQ(items[0].kind, RecentItem::Kind::Autoexec);
  EXPECT_EQ(items[1].kind, RecentItem::Kind::Config);
}

}  // namespace
}  // namespace vornix
