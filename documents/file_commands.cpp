#include "documents/file_commands.h"

#include <filesystem>
#include <utility>

#include "documents/read_only.h"
#include "documents/script_encoding.h"
#include "documents/script_file.h"
#include "text/text_encoding.h"

namespace vornix {

FileCommands::FileCommands(ScriptDocument& autoexec, ScriptDocument& config,
                           Interaction& interaction, SaveSteps steps,
                           std::function<bool()> gameRunning)
    : autoexec_(autoexec),
      config_(config),
      interaction_(interaction),
      steps_(std::move(steps)),
      gameRunning_(std::move(gameRunning)) {}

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
  document.setTextUndoably(detectedText(document, read.value()));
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
    document.setEncoding(Encoding::Latin1);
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
  document.setText(detectedText(document, read.value()));
  document.setKnownFileBytes(read.value());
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

// A character that the script's encoding cannot hold is refused rather than written as something
// else.
bool FileCommands::write(ScriptDocument& document, const std::string& file) {
  if (const auto unencodable = findUnencodable(document.text(), document.encoding())) {
    interaction_.message("Could not save " + file + ": the text holds the character " +
                             describeCharacter(unencodable->character) + ", which " +
                             std::string(encodingName(document.encoding())) + " cannot hold.",
                         MessageIcon::Exclamation);
    return false;
  }
  // The game rewrites its config when it quits: a file changed since the program read or wrote it
  // is not overwritten unasked.
  if (file == document.currentFileName() && document.knownFileBytes()) {
    const Result<std::string> onDisk = readScriptFile(file);
    if (onDisk.succeeded() && onDisk.value() != *document.knownFileBytes() &&
        askAboutOutsideChange(document, onDisk.value()) != OnDisk::Kept) {
      return false;
    }
  }
  // A player marks a script read-only so that the game leaves it alone; Vornix does not quietly
  // undo that, and keeps the mark on the file it writes.
  if (isReadOnlyForUser(file) &&
      interaction_.prompt(std::filesystem::path(file).filename().string() +
                          " is read-only. Save anyway and keep it read-only?") !=
          PromptAnswer::Yes) {
    return false;
  }
  // The game writes its config when it quits, over what is saved while it runs.
  if (&document == &config_ && gameRunning_ && gameRunning_() &&
      interaction_.prompt("The game is running: when it quits, it writes " +
                          std::filesystem::path(file).filename().string() +
                          " again over what is saved now. Save anyway?") != PromptAnswer::Yes) {
    return false;
  }
  std::string bytes = encodeScript(document.text(), document.encoding());
  if (const Result<void> saved = saveScript(file, bytes, steps_); saved.failed()) {
    interaction_.message(saved.reason(), MessageIcon::Exclamation);
    return false;
  }
  // Every write becomes the document's current file, if it is not already.
  document.setKnownFileBytes(std::move(bytes));
  return true;
}

std::vector<std::string> FileCommands::noticeOutsideChanges() {
  std::vector<std::string> notices;
  for (ScriptDocument* document : {&autoexec_, &config_}) {
    if (auto notice = noticeOutsideChange(*document)) {
      notices.push_back(std::move(*notice));
    }
  }
  return notices;
}

std::optional<std::string> FileCommands::noticeOutsideChange(ScriptDocument& document) {
  const std::string& file = document.currentFileName();
  if (file.empty() || !document.knownFileBytes()) {
    return std::nullopt;
  }
  const std::string name = std::filesystem::path(file).filename().string();
  const Result<std::string> onDisk = readScriptFile(file);
  if (onDisk.failed()) {
    // A file being replaced by a rename is briefly unreadable, never missing.
    if (!std::filesystem::exists(file)) {
      document.setKnownFileBytes(std::nullopt);
      document.markUnsaved();
      interaction_.message(
          name + " was removed from disk. Vornix keeps its text as unsaved changes.",
          MessageIcon::Exclamation);
    }
    return std::nullopt;
  }
  if (onDisk.value() == *document.knownFileBytes()) {
    return std::nullopt;
  }
  if (!document.isChanged()) {
    document.setTextUndoably(detectedText(document, onDisk.value()));
    document.markSaved();
    document.setKnownFileBytes(onDisk.value());
    return name + " was changed on disk and has been reloaded.";
  }
  askAboutOutsideChange(document, onDisk.value());
  return std::nullopt;
}

FileCommands::OnDisk FileCommands::askAboutOutsideChange(ScriptDocument& document,
                                                         const std::string& bytes) {
  const std::string name = std::filesystem::path(document.currentFileName()).filename().string();
  const PromptAnswer answer =
      interaction_.prompt(name +
                          " was changed on disk since Vornix read or wrote it.\r\n\r\n"
                          "Yes: reload it from disk (Undo brings your changes back).\r\n"
                          "No: keep Vornix's text; the next save overwrites the file.\r\n"
                          "Cancel: decide later.");
  if (answer == PromptAnswer::Cancel) {
    return OnDisk::Undecided;
  }
  if (answer == PromptAnswer::Yes) {
    document.setTextUndoably(detectedText(document, bytes));
    document.markSaved();
  }
  document.setKnownFileBytes(bytes);
  return answer == PromptAnswer::Yes ? OnDisk::Reloaded : OnDisk::Kept;
}

}  // namespace vornix
