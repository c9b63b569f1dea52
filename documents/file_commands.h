#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "documents/interaction.h"
#include "documents/recent_items.h"
#include "documents/script_document.h"
#include "documents/script_save.h"

namespace vornix {

// New, Open, Save, Save As and Save All for the two scripts, the question before unsaved changes
// are lost, and the exit flow. A file that cannot be read or written is reported with an
// exclamation message and changes nothing in the document. Every file replaced is first kept as
// its backup, and a file marked read-only is written only when the user says so.
class FileCommands {
 public:
  // `gameRunning` tells whether the game runs now, which rewrites the config script when it
  // quits; without it the game is never thought to run. `gameFolders` finds the game's folders on
  // this machine; without it none are offered.
  FileCommands(ScriptDocument& autoexec, ScriptDocument& config, Interaction& interaction,
               SaveSteps steps = {}, std::function<bool()> gameRunning = {},
               std::function<std::vector<std::string>()> gameFolders = {});

  void newAll();
  void newAutoexec();
  void newConfig();
  void openAutoexec();
  void openConfig();
  // Opens autoexec.cfg and config.cfg of one `cstrike` folder together, after the questions
  // about both documents' unsaved changes. A script missing there starts empty, unchanged, and
  // its save goes there.
  void openGameFolder();
  // Opens a script or a game folder used before, as its Open command does, without a dialog.
  void openRecent(const RecentItem& item);
  // Told of every script opened or saved and every game folder opened, for Open Recent.
  void setRecentListener(std::function<void(const RecentItem&)> listener) {
    recentListener_ = std::move(listener);
  }
  void saveAll();
  void saveAutoexec();
  void saveConfig();
  void saveAutoexecAs();
  void saveConfigAs();
  // Loads the backup of the file the document saves to as an unsaved change the user can undo;
  // the file itself stays as it is until the next save.
  void restoreAutoexecBackup();
  void restoreConfigBackup();
  // Looks at the documents' files again after something may have written them: an unchanged
  // document takes its file's new text at once, a changed one asks the user whether to reload the
  // file, keep the document's text or show both and decide later, and a document whose file is
  // gone counts as unsaved. Returns what the status line tells.
  std::vector<std::string> noticeOutsideChanges();
  // The Exit command and a close request: true when the program may end.
  bool exitFlow();

  // Set after the user cancelled the autoexec prompt of New Autoexec File, until New All ends.
  [[nodiscard]] bool cancelcheck() const { return cancelcheck_; }

 private:
  // How the question about a changed document ended.
  enum class Asked {
    Proceed,    // unchanged, saved, or the user chose to discard
    Stopped,    // Yes, but the save dialog was cancelled or the save failed
    Cancelled,  // Cancel at the prompt
  };

  // How the question about a file changed on disk ended.
  enum class OnDisk {
    Reloaded,   // the document took the file's text
    Kept,       // the document keeps its text, which the next save writes
    Undecided,  // Cancel: both texts shown, asked again at the next save or outside change
  };

  Asked askToSave(ScriptDocument& document);
  std::optional<std::string> noticeOutsideChange(ScriptDocument& document);
  OnDisk askAboutOutsideChange(ScriptDocument& document, const std::string& bytes);
  bool promptSave(ScriptDocument& document);
  Asked newDocument(ScriptDocument& document);
  void open(ScriptDocument& document);
  void load(ScriptDocument& document, const std::string& file);
  void loadGameFolder(const std::string& folder);
  // The file is now the document's: its dialogs start in its folder, and Open Recent offers it.
  void used(ScriptDocument& document, const std::string& file);
  void save(ScriptDocument& document);
  void saveAs(ScriptDocument& document, bool takesPath);
  bool write(ScriptDocument& document, const std::string& file);
  void restoreBackup(ScriptDocument& document);

  ScriptDocument& autoexec_;
  ScriptDocument& config_;
  Interaction& interaction_;
  SaveSteps steps_;
  std::function<bool()> gameRunning_;
  std::function<std::vector<std::string>()> gameFolders_;
  std::function<void(const RecentItem&)> recentListener_;
  bool cancelcheck_ = false;
};

}  // namespace vornix
