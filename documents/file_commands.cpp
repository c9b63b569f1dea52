#include "documents/file_commands.h"

#include <filesystem>
#include <utility>

#include "documents/read_only.h"
#include "documents/script_file.h"
#include "text/text_encoding.h"

namespace vornix {

FileCommands::FileCommands(ScriptDocument& autoexec, ScriptDocument& config,
                           Interaction& interaction, SaveSteps steps)
    : autoexec_(autoexec), config_(config), interaction_(interaction), steps_(std::move(steps)) {}

void FileCommands::newAll() {
  if (newDocument(autoexec_) != Asked::Cancelled) {
    newConfig();
  }
  cancelcheck_ = false;
}

void FileCommands::newAutoexec() {
  if (newDocument(autoexec_) == Asked::Cancelled) {
    cancelcheck_ = true;
  }
}

void FileCommands::newConfig() {
  newDocument(config_);
}

void FileCommands::openAutoexec() {
  open(autoexec_);
}

void FileCommands::openConfig() {
  open(config_);
}

void FileCommands::saveAll() {
  saveAutoexec();
  saveConfig();
}

void FileCommands::saveAutoexec() {
  save(autoexec_);
}

void FileCommands::saveConfig() {
  save(config_);
}

void FileCommands::saveAutoexecAs() {
  saveAs(autoexec_, true);
}

// The config document keeps its path: Save Config As writes a copy, and only a later Save Config
// with a path known writes to that copy again.
void FileCommands::saveConfigAs() {
  saveAs(config_, false);
}

void FileCommands::restoreAutoexecBackup() {
  restoreBackup(autoexec_);
}

void FileCommands::restoreConfigBackup() {
  restoreBackup(config_);
}

// A document that names no file has no backup to load.
void FileCommands::restoreBackup(ScriptDocument& document) {
  if (document.currentFileName().empty()) {
    return;
  }
  const Result<std::string> read = readScriptFile(backupPathOf(document.currentFileName()));
  if (read.failed()) {
    interaction_.message(read.reason(), MessageIcon::Exclamation);
    return;
  }
  document.setTextUndoably(latin1ToUtf8(read.value()));
}

// A Yes whose save is cancelled or fails stops the exit as Cancel does, so nothing that the user
// asked to keep is lost.
bool FileCommands::exitFlow() {
  return askToSave(autoexec_) == Asked::Proceed && askToSave(config_) == Asked::Proceed;
}

FileCommands::Asked FileCommands::askToSave(ScriptDocument& document) {
  if (!document.isChanged()) {
    return Asked::Proceed;
  }
  const PromptAnswer answer = interaction_.prompt(document.unsavedChangesPrompt());
  if (answer == PromptAnswer::Cancel) {
    return Asked::Cancelled;
  }
  if (answer == PromptAnswer::Yes && !promptSave(document)) {
    return Asked::Stopped;
  }
  return Asked::Proceed;
}

// Writes the text to a file of the user's choice without marking it saved: the document goes on
// counting as changed against what its own Save last wrote.
bool FileCommands::promptSave(ScriptDocument& document) {
  const auto file = interaction_.saveFile(document.currentFileName());
  if (!file || !write(document, *file)) {
    return false;
  }
  document.setCurrentFileName(*file);
  return true;
}

FileCommands::Asked FileCommands::newDocument(ScriptDocument& document) {
  const Asked asked = askToSave(document);
  if (asked == Asked::Proceed) {
    document.setText("");
  }
  return asked;
}

void FileCommands::open(ScriptDocument& document) {
  if (askToSave(document) != Asked::Proceed) {
    return;
  }
  const auto file = interaction_.openFile(document.currentFileName());
  if (!file) {
    return;
  }
  const Result<std::string> read = readScriptFile(*file);
  if (read.failed()) {
    interaction_.message(read.reason(), MessageIcon::Exclamation);
    return;
  }
  document.setText(latin1ToUtf8(read.value()));
  document.setPath(*file);
  document.setCurrentFileName(*file);
}

void FileCommands::save(ScriptDocument& document) {
  if (!document.path().empty()) {
    if (write(document, document.currentFileName())) {
      document.markSaved();
    }
    return;
  }
  const auto file = interaction_.saveFile(document.defaultFileName());
  if (!file || !write(document, *file)) {
    return;
  }
  document.setCurrentFileName(*file);
  document.setPath(*file);
  document.markSaved();
}

void FileCommands::saveAs(ScriptDocument& document, bool takesPath) {
  const auto file = interaction_.saveFile(document.defaultFileName());
  if (!file || !write(document, *file)) {
    return;
  }
  document.setCurrentFileName(*file);
  if (takesPath) {
    document.setPath(*file);
  }
  document.markSaved();
}

// Script files hold one byte per character; a character beyond that is refused rather than
// written as something else.
bool FileCommands::write(const ScriptDocument& document, const std::string& file) {
  if (const auto unencodable = findUnencodable(document.text())) {
    interaction_.message("Could not save " + file + ": the text holds the character " +
                             describeCharacter(unencodable->character) +
                             ", which a script file cannot hold.",
                         MessageIcon::Exclamation);
    return false;
  }
  // A player marks a script read-only so that the game leaves it alone; Vornix does not quietly
  // undo that, and keeps the mark on the file it writes.
  if (isReadOnlyForUser(file) &&
      interaction_.prompt(std::filesystem::path(file).filename().string() +
                          " is read-only. Save anyway and keep it read-only?") !=
          PromptAnswer::Yes) {
    return false;
  }
  if (const Result<void> saved = saveScript(file, utf8ToLatin1(document.text()), steps_);
      saved.failed()) {
    interaction_.message(saved.reason(), MessageIcon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace vornix
