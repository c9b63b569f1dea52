#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "composer/unbind.h"
#include "game/key_binding.h"
#include "game/key_uses.h"
#include "ui/snapshot_worker.h"
#include "ui/url_opener.h"
#include "ui/user_dialogs.h"

namespace vornix {

class AboutWindow;
class DocumentPane;
class EncodingControls;
class FieldBinding;
class FileCommands;
class FileOnDiskWindow;
class HowToUseWindow;
class KeyMapWindow;
class ScriptCheckWindow;
class ScriptFileWatch;
class Session;
class TabControl;

// `Form1`: the toolbar, the four tabs and the menus, showing the session and running its commands.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `settings` keep what outlasts the run: the recent items and the dialogs' folders.
  MainWindow(Session& session, UserDialogs& dialogs, QSettings& settings, UrlOpener openUrl);
  Q_DISABLE_COPY_MOVE(MainWindow)
  ~MainWindow() override;

  // Gives a control of the window the focus, as the program does after a refusal.
  void focusControl(std::string_view name);
  void showCentred();

  // The auxiliary windows, once shown and until closed with their close box.
  [[nodiscard]] AboutWindow* aboutWindow() const;
  [[nodiscard]] HowToUseWindow* howToUseWindow() const;
  // The tool windows, likewise.
  [[nodiscard]] KeyMapWindow* keyMapWindow() const;
  [[nodiscard]] ScriptCheckWindow* scriptCheckWindow() const;
  // The window last shown with a script's file as it stands on disk, until it is closed.
  [[nodiscard]] FileOnDiskWindow* fileOnDiskWindow() const;

  // Shows the file's text beside the main window: in the window that shows that file already, or
  // in a new one.
  void showFileOnDisk(const FileOnDisk& file);

  // The Exit command: asks about unsaved changes and, unless the user cancels, ends the program.
  void exitProgram();

 signals:
  // The exit flow has run to its end: the program ends.
  void ended();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape that no control took cancels an edit.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using FileCommand = void (FileCommands::*)();

  void connectCommands();
  // Throws UnknownName when the window has no menu item or button of that name.
  void connectCommand(std::string_view name, const std::function<void()>& command);
  void runFileCommand(FileCommand command);
  void chooseFont();
  void showAbout();
  void showHowToUse();
  void showKeyMap();
  void showScriptCheck();
  void scriptsChanged();
  // A large script takes seconds to read: after each change, the binding being edited is found
  // again off the window's thread, so that Replace need not read the scripts itself.
  void followEditedBinding();
  // Says in the status bar what the key of a new insertion does.
  void showInsertion();
  void takeKeyFromMap(const QString& selectorText);
  // What a change from the Key Map reads of the scripts, said in the status bar while a large
  // script is read.
  void readScripts(SnapshotWorker::Reading reading);
  // Unbind from the Key Map: the key's binds, then, if the user agrees, the aliases only they ran.
  void unbindKey(const QString& key);
  // Unbind's second step: the aliases the user agreed to remove.
  void removeAliases(AliasesToRemove chosen);
  // Move to key from the Key Map: the key's binds rewritten for the other key.
  void moveKey(const QString& from, const QString& to);
  // Edit from the Key Map: the key's binding loaded into the window for Insert to replace, or
  // why it cannot be, with its bind shown in the pane.
  void editKey(const QString& key);
  void showEdit(const std::string& key, console::BindingOfKey found);
  void cancelEdit();
  // The insert button says whether it inserts or replaces, and Cancel edit shows while it replaces.
  void showEditState();
  void showScriptLine(console::Script script, int line);
  // Brings the tab that holds the control to the front.
  void showTabOf(const QWidget* control);
  bool runExitFlow();
  // Something wrote a script's file or its folder: the file commands look at the files again.
  void noticeOutsideChanges();
  void endProgram();

  Session& session_;
  UserDialogs& dialogs_;
  UrlOpener openUrl_;
  DocumentPane* autoexecPane_ = nullptr;
  DocumentPane* configPane_ = nullptr;
  TabControl* tabs_ = nullptr;
  FieldBinding* binding_ = nullptr;
  ScriptFileWatch* fileWatch_ = nullptr;
  SnapshotWorker* snapshots_ = nullptr;
  bool followingEdited_ = false;  // a reading for followEditedBinding is on its way
  EncodingControls* encodings_ = nullptr;
  // While a question about a changed file is open, a further change waits for its answer.
  bool noticing_ = false;
  bool touchedWhileNoticing_ = false;
  QPointer<AboutWindow> about_;
  std::unique_ptr<HowToUseWindow> howToUse_;
  // Windows of their own rather than the main window's children, so that the window manager keeps
  // them neither above the main window nor minimised with it.
  std::unique_ptr<KeyMapWindow> keyMap_;
  std::unique_ptr<ScriptCheckWindow> scriptCheck_;
  // One window for each file shown, the last shown at the back.
  std::vector<QPointer<FileOnDiskWindow>> filesOnDisk_;
  FontChoice font_{};
  std::size_t insertionsShown_ = 0;
  QString insertCaption_;  // as the layout gives it, for the button to go back to
  bool ending_ = false;
};

// The program's main window, if it exists.
MainWindow* findMainWindow();

}  // namespace vornix
