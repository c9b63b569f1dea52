#include "documents/file_commands.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "documents/read_only.h"
#include "documents/script_encoding.h"
#include "documents/script_file.h"
#include "text/differing_lines.h"
#include "text/text_encoding.h"

namespace vornix {

FileCommands::FileCommands(ScriptDocument& autoexec, ScriptDocument& config,
                           Interaction& interaction, SaveSteps steps,
                           std::function<bool()> gameRunning,
                           std::function<std::vector<std::string>()> gameFolders)
    : autoexec_(autoexec),
      config_(config),
      interaction_(interaction),
      steps_(std::move(steps)),
      gameRunning_(std::move(gameRunning)),
      gameFolders_(std::move(gameFolders)) {}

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

void FileCommands::openGameFolder() {
  if (askToSave(autoexec_) != Asked::Proceed || askToSave(config_) != Asked::Proceed) {
    return;
  }
  const auto folder =
      interaction_.chooseGameFolder(gameFolders_ ? gameFolders_() : std::vector<std::string>());
  if (folder) {
    loadGameFolder(*folder);
  }
}

void FileCommands::openRecent(const RecentItem& item) {
  if (item.kind == RecentItem::Kind::GameFolder) {
    if (askToSave(autoexec_) == Asked::Proceed && askToSave(config_) == Asked::Proceed) {
      loadGameFolder(item.path);
    }
    return;
  }
  ScriptDocument& document = item.kind == RecentItem::Kind::Autoexec ? autoexec_ : config_;
  if (askToSave(document) == Asked::Proceed) {
    load(document, item.path);
  }
}

// Both scripts are read before either document changes: one that cannot be read leaves both as
// they were.
void FileCommands::loadGameFolder(const std::string& folder) {
  struct Script {
    ScriptDocument* document = nullptr;
    std::string file{};
    std::optional<std::string> bytes{};  // nullopt: no file yet
  };
  std::vector<Script> scripts;
  for (ScriptDocument* document : {&autoexec_, &config_}) {
    Script script{.document = document,
                  .file = (std::filesystem::path(folder) / document->defaultFileName()).string()};
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(script.file, error))) {
      Result<std::string> read = readScriptFile(script.file);
      if (read.failed()) {
        interaction_.message(read.reason(), MessageIcon::Exclamation);
        return;
      }
      script.bytes = read.value();
    }
    scripts.push_back(std::move(script));
  }
  for (Script& script : scripts) {
    ScriptDocument& document = *script.document;
    if (script.bytes) {
      document.setText(detectedText(document, *script.bytes));
    } else {
      document.setEncoding(Encoding::Latin1);
      document.setText({});
    }
    document.markSaved();
    document.setKnownFileBytes(script.bytes);
    document.setPath(script.file);
    document.setCurrentFileName(script.file);
    document.setDialogFolder(folder);
  }
  if (recentListener_) {
    recentListener_({.kind = RecentItem::Kind::GameFolder, .path = folder});
  }
}

void FileCommands::used(ScriptDocument& document, const std::string& file) {
  document.setDialogFolder(std::filesystem::path(file).parent_path().string());
  if (recentListener_) {
    recentListener_(
        {.kind = &document == &autoexec_ ? RecentItem::Kind::Autoexec : RecentItem::Kind::Config,
         .path = file});
  }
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
  const auto file = interaction_.saveFile(document.currentFileName(), document.dialogFolder());
  if (!file || !write(document, *file)) {
    return false;
  }
  document.setCurrentFileName(*file);
  used(document, *file);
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
  const auto file = interaction_.openFile(document.currentFileName(), document.dialogFolder());
  if (file) {
    load(document, *file);
  }
}

void FileCommands::load(ScriptDocument& document, const std::string& file) {
  const Result<std::string> read = readScriptFile(file);
  if (read.failed()) {
    interaction_.message(read.reason(), MessageIcon::Exclamation);
    return;
  }
  document.setText(detectedText(document, read.value()));
  document.setKnownFileBytes(read.value());
  document.setPath(file);
  document.setCurrentFileName(file);
  used(document, file);
}

void FileCommands::save(ScriptDocument& document) {
  if (!document.path().empty()) {
    if (write(document, document.currentFileName())) {
      document.markSaved();
      used(document, document.currentFileName());
    }
    return;
  }
  const auto file = interaction_.saveFile(document.defaultFileName(), document.dialogFolder());
  if (!file || !write(document, *file)) {
    return;
  }
  document.setCurrentFileName(*file);
  document.setPath(*file);
  document.markSaved();
  used(document, *file);
}

void FileCommands::saveAs(ScriptDocument& document, bool takesPath) {
  const auto file = interaction_.saveFile(document.defaultFileName(), document.dialogFolder());
  if (!file || !write(document, *file)) {
    return;
  }
  document.setCurrentFileName(*file);
  if (takesPath) {
    document.setPath(*file);
  }
  document.markSaved();
  used(document, *file);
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
  if (file == document.currentFileName() && document.knownFile()) {
    const Result<std::string> onDisk = readScriptFile(file);
    if (onDisk.succeeded() && !document.holdsKnownBytes(onDisk.value()) &&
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
  // The file may change again while the questions above are open or while it is saved, as the
  // game writes config.cfg when it quits: the same question comes before anything is replaced.
  const bool ownFile = file == document.currentFileName();
  while (true) {
    SaveOutcome saved =
        saveScriptOver(file, bytes, ownFile ? document.knownFile() : std::nullopt, steps_);
    if (saved.changedOnDisk && ownFile) {
      if (askAboutOutsideChange(document, *saved.changedOnDisk) != OnDisk::Kept) {
        return false;
      }
      continue;
    }
    if (saved.result.failed()) {
      interaction_.message(saved.result.reason(), MessageIcon::Exclamation);
      return false;
    }
    break;
  }
  // Every write becomes the document's current file, if it is not already.
  document.setKnownFileBytes(bytes);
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
  if (file.empty() || !document.knownFile()) {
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
  if (document.holdsKnownBytes(onDisk.value()) || onDisk.value() == document.undecidedFileBytes()) {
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
  const PromptAnswer answer = interaction_.prompt(
      name +
      " was changed on disk since Vornix read or wrote it.\r\n\r\n"
      "Yes: reload it from disk (Undo brings your changes back).\r\n"
      "No: keep Vornix's text; the next save overwrites the file.\r\n"
      "Cancel: show both, the file's text beside with its differing lines marked, and decide "
      "later.");
  if (answer == PromptAnswer::Cancel) {
    // The question stays open: a save asks it again, and so does a look that finds the file
    // changed once more.
    document.setUndecidedFileBytes(bytes);
    // Detection picks only an encoding that reads the bytes.
    std::string text = decodeScript(std::string(bytes), detectEncoding(bytes)).value();
    std::vector<std::size_t> differing = differingLines(text, document.text());
    interaction_.showFileOnDisk({.path = document.currentFileName(),
                                 .text = std::move(text),
                                 .differingLines = std::move(differing)});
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
