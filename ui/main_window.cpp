/*
 * Builds the main window from the layout and the file command table, attaches the two script panes
 * to the session, and wires each menu item, button and tool window to a method here. Changes to
 * the session go through the field binding's run(), and its refreshed signal then brings the
 * panes, the title, the encoding controls and the tool windows up to date. Key Map actions read
 * the scripts through the snapshot worker: each reading turns the two texts into a closure that
 * later does the window's part. Auxiliary windows are made on first use and dropped when
 * discarded, and endProgram closes them before the main window.
 */
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "composer/move_key.h"
#include "composer/script_changes.h"
#include "composer/session.h"
#include "documents/script_encoding.h"
#include "game/console.h"
#include "game/key_move.h"
#include "ui/about_window.h"
#include "ui/backup_menu_items.h"
#include "ui/document_pane.h"
#include "ui/encoding_menu.h"
#include "ui/field_binding.h"
#include "ui/file_command_table.h"
#include "ui/file_on_disk_window.h"
#include "ui/find_bar.h"
#include "ui/how_to_use_window.h"
#include "ui/key_map_window.h"
#include "ui/keyboard.h"
#include "ui/main_window_layout.h"
#include "ui/pane_font.h"
#include "ui/qt_text.h"
#include "ui/recent_menu.h"
#include "ui/script_check_window.h"
#include "ui/script_file_watch.h"
#include "ui/snapshot_worker.h"
#include "ui/tab_control.h"
#include "ui/unknown_name.h"
#include "ui/window_placement.h"
#include "ui/window_title.h"

namespace vornix {
namespace {

// Ties a control's object name to a method of the window itself, for the commands that are not the
// session's file commands.
struct WindowCommandEntry {
  const char* name;
  void (MainWindow::*command)();
};

}  // namespace

MainWindow::MainWindow(Session& session, UserDialogs& dialogs, QSettings& settings,
                       UrlOpener openUrl)
    : session_(session), dialogs_(dialogs), openUrl_(std::move(openUrl)) {
  setObjectName(QStringLiteral("Form1"));
  const MainWindowParts parts = buildMainWindowLayout(*this, fileCommandTable());
  autoexecPane_ = parts.autoexec;
  configPane_ = parts.config;
  tabs_ = parts.tabs;
  autoexecPane_->attach(session_.autoexec());
  configPane_->attach(session_.config());
  // After the layout: the binding finds its controls by name.
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  binding_ = new FieldBinding(session_.composer(), *this);
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  fileWatch_ = new ScriptFileWatch(session_, this);
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  snapshots_ = new SnapshotWorker(session_, this);
  connect(fileWatch_, &ScriptFileWatch::touched, this, &MainWindow::noticeOutsideChanges);
  // Once the binding has refreshed the controls, what is shown from the scripts follows: each pane
  // reloads only if its script changed, then the title and tool windows, the backup times and the
  // file watch are updated.
  connect(binding_, &FieldBinding::refreshed, this, [this] {
    autoexecPane_->reloadIfChanged();
    configPane_->reloadIfChanged();
    scriptsChanged();
    showBackupTimes(*this, session_);
    fileWatch_->follow();
  });
  // A backup may have been written since, by this program or another.
  connect(findChild<QMenu*>(QStringLiteral("mnufile")), &QMenu::aboutToShow, this,
          [this] { showBackupTimes(*this, session_); });
  showBackupTimes(*this, session_);
  // The code here reads results just after run() returns (notice, notices, refusal), so run() is
  // taken to call its function at once; capturing item by reference relies on that.
  new RecentMenu(*findChild<QMenu*>(QStringLiteral("mnufile")), settings, session_,
                 [this](const RecentItem& item) {
                   binding_->run([this, &item] { session_.files().openRecent(item); });
                 });
  for (DocumentPane* pane : {autoexecPane_, configPane_}) {
    // Every edit in a pane updates the title, the encoding controls and the tool windows straight
    // away.
    connect(pane, &QPlainTextEdit::textChanged, this, &MainWindow::scriptsChanged);
  }
  // connectCommand throws for a name the layout lacks, so a table and a layout that disagree stop
  // construction here.
  connectCommands();
  new FindBar(*this, *autoexecPane_, *configPane_);
  connect(findChild<QAction*>(QStringLiteral("mnuwrap")), &QAction::toggled, this,
          [this](bool wrap) {
            autoexecPane_->setWrapLines(wrap);
            configPane_->setWrapLines(wrap);
          });
  // After the binding's own handling of the click, which inserts.
  connect(findChild<QPushButton*>(QStringLiteral("ins")), &QPushButton::clicked, this,
          &MainWindow::showInsertion);
  statusBar()->setObjectName(QStringLiteral("status"));
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  encodings_ =
      new EncodingControls(*this, session_, [this](ScriptDocument& document, Encoding encoding) {
        std::optional<std::string> notice;
        binding_->run([this, &document, encoding, &notice] {
          notice = chooseEncoding(document, encoding, dialogs_);
        });
        if (notice) {
          statusBar()->showMessage(toQString(*notice));
        }
      });
  // Read before any showEditState call, while the button still shows the layout's caption.
  insertCaption_ = findChild<QPushButton*>(QStringLiteral("ins"))->text();
  auto* cancelEdit = findChild<QPushButton*>(QStringLiteral("canceledit"));
  connect(cancelEdit, &QPushButton::clicked, this, &MainWindow::cancelEdit);
  // An event filter on the application sees the events of every window of the program, not only
  // this one.
  QApplication::instance()->installEventFilter(new EnterClicksButtons(this));
  // Insert from anywhere in the window, panes included, where no other command takes Ctrl+I.
  auto* insert = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
  connect(insert, &QShortcut::activated, this,
          [this] { findChild<QPushButton*>(QStringLiteral("ins"))->click(); });
  // Sets the title and the rest once at the start, now that encodings_ exists.
  scriptsChanged();
}

MainWindow::~MainWindow() = default;

void MainWindow::showInsertion() {
  showEditState();
  const Composer& composer = session_.composer();
  // Only a new insertion is reported: a click that adds none leaves the status bar's message as it
  // was.
  if (composer.insertionCount() != insertionsShown_) {
    insertionsShown_ = composer.insertionCount();
    statusBar()->showMessage(QString::fromStdString(composer.insertedKeyPlay()));
  }
}

void MainWindow::connectCommands() {
  for (const FileCommandEntry& entry : fileCommandTable()) {
    // A command's menu item and its button, where it has one, run the same lambda, so both clear
    // the insertion marks.
    const auto run = [this, command = entry.run] { runFileCommand(command); };
    connectCommand(entry.menuItem, run);
    if (!entry.button.empty()) {
      connectCommand(entry.button, run);
    }
  }
  static constexpr std::array<WindowCommandEntry, 6> kWindowCommands = {{
      {"mnuexit", &MainWindow::exitProgram},
      {"mnufonts", &MainWindow::chooseFont},
      {"mnukeymap", &MainWindow::showKeyMap},
      {"mnucheck", &MainWindow::showScriptCheck},
      {"mnuhowtouse", &MainWindow::showHowToUse},
      {"mnuabout", &MainWindow::showAbout},
  }};
  for (const WindowCommandEntry& entry : kWindowCommands) {
    connectCommand(entry.name, [this, command = entry.command] { (this->*command)(); });
  }
}

void MainWindow::connectCommand(std::string_view name, const std::function<void()>& command) {
  // An action is looked for first; a button of that name is used only where no action has it.
  if (auto* action = findChild<QAction*>(toQString(name))) {
    connect(action, &QAction::triggered, this, command);
  } else if (auto* button = findChild<QAbstractButton*>(toQString(name))) {
    connect(button, &QAbstractButton::clicked, this, command);
  } else {
    throw UnknownName("menu item or button of the main window", name);
  }
}

void MainWindow::noticeOutsideChanges() {
  // A touch that comes in while a question is open only sets the flag, and the loop below makes
  // one more pass once the question is answered; two touches during one question still give just
  // one more pass.
  if (noticing_) {
    touchedWhileNoticing_ = true;
    return;
  }
  noticing_ = true;
  do {
    touchedWhileNoticing_ = false;
    std::vector<std::string> notices;
    binding_->run([this, &notices] { notices = session_.files().noticeOutsideChanges(); });
    if (!notices.empty()) {
      // Only the last notice is shown, since the status bar holds one message.
      statusBar()->showMessage(toQString(notices.back()));
    }
  } while (touchedWhileNoticing_);
  noticing_ = false;
}

// The mark shows what the last insertion added to the text since the files were last read or
// written; a file command starts afresh, even where it leaves the text as it was.
void MainWindow::runFileCommand(FileCommand command) {
  binding_->run([this, command] { (session_.files().*command)(); });
  autoexecPane_->clearInsertionMark();
  configPane_->clearInsertionMark();
}

// The control's window becomes the active one too: a refusal may come from a tool window's click.
void MainWindow::focusControl(std::string_view name) {
  if (isVisible() && !isActiveWindow()) {
    activateWindow();
  }
  binding_->focusControl(name);
}

void MainWindow::showCentred() {
  // Without a primary screen the window shows where Qt puts it; adjustSize comes first so that the
  // centred frame has the window's final size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
}

AboutWindow* MainWindow::aboutWindow() const {
  return about_;
}

HowToUseWindow* MainWindow::howToUseWindow() const {
  return howToUse_.get();
}

void MainWindow::chooseFont() {
  // An empty choice leaves both panes' font as it was; a choice goes to both panes alike.
  const auto choice = dialogs_.chooseFont(font_);
  if (!choice) {
    return;
  }
  font_ = *choice;
  applyFont(*autoexecPane_, font_);
  applyFont(*configPane_, font_);
}

void MainWindow::showAbout() {
  // about_ is a QPointer, which turns null once the window is deleted, so a discarded window is
  // made afresh on the next show.
  if (about_ == nullptr) {
    about_ = new AboutWindow(openUrl_, this);
    connect(about_, &AboutWindow::discarded, this, [this] {
      about_->deleteLater();
      about_.clear();
    });
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void MainWindow::showHowToUse() {
  if (howToUse_ == nullptr) {
    howToUse_ = std::make_unique<HowToUseWindow>(fileCommandTable());
    connect(howToUse_.get(), &HowToUseWindow::commandClicked, this,
            [this](const FileCommandEntry& command) { runFileCommand(command.run); });
    // release() gives up ownership before deleteLater, so the window is not deleted during its own
    // signal, and howToUse_ is null for the next show.
    connect(howToUse_.get(), &HowToUseWindow::discarded, this,
            [this] { howToUse_.release()->deleteLater(); });
  }
  howToUse_->show();
  howToUse_->raise();
  howToUse_->activateWindow();
}

KeyMapWindow* MainWindow::keyMapWindow() const {
  return keyMap_.get();
}

ScriptCheckWindow* MainWindow::scriptCheckWindow() const {
  return scriptCheck_.get();
}

namespace {

// Shows a tool window beside the main window the first time, and brings it up every time. Not yet
// shown, it has no frame: it is placed with a frame like the main window's.
void showBeside(QWidget& tool, const QWidget& main, bool first) {
  if (first) {
    tool.adjustSize();
    // The main window's frame less its client area, added to the tool's size: a main frame of
    // 820×640 around a client of 800×600 adds 20×40.
    const QSize frame = main.frameGeometry().size() - main.size();
    tool.move(placeBeside(main.frameGeometry(), tool.frameGeometry().size() + frame,
                          main.screen()->availableGeometry()));
  }
  tool.show();
  tool.raise();
  tool.activateWindow();
}

}  // namespace

void MainWindow::showKeyMap() {
  // Taken before the window is made, so showBeside places it only the first time.
  const bool first = keyMap_ == nullptr;
  if (first) {
    keyMap_ = std::make_unique<KeyMapWindow>(*snapshots_);
    connect(keyMap_.get(), &KeyMapWindow::keyClicked, this, &MainWindow::takeKeyFromMap);
    connect(keyMap_.get(), &KeyMapWindow::unbindRequested, this, &MainWindow::unbindKey);
    connect(keyMap_.get(), &KeyMapWindow::moveRequested, this, &MainWindow::moveKey);
    connect(keyMap_.get(), &KeyMapWindow::editRequested, this, &MainWindow::editKey);
    connect(keyMap_.get(), &KeyMapWindow::discarded, this,
            [this] { keyMap_.release()->deleteLater(); });
  }
  showBeside(*keyMap_, *this, first);
}

void MainWindow::showScriptCheck() {
  const bool first = scriptCheck_ == nullptr;
  if (first) {
    scriptCheck_ = std::make_unique<ScriptCheckWindow>(*snapshots_);
    connect(scriptCheck_.get(), &ScriptCheckWindow::lineRequested, this,
            &MainWindow::showScriptLine);
    connect(scriptCheck_.get(), &ScriptCheckWindow::discarded, this,
            [this] { scriptCheck_.release()->deleteLater(); });
  }
  showBeside(*scriptCheck_, *this, first);
}

FileOnDiskWindow* MainWindow::fileOnDiskWindow() const {
  // Closed windows, deleted on close, leave null pointers until the next showFileOnDisk prunes
  // them, so the search from the back skips them.
  const auto last = std::find_if(filesOnDisk_.rbegin(), filesOnDisk_.rend(),
                                 [](const auto& window) { return window != nullptr; });
  return last == filesOnDisk_.rend() ? nullptr : *last;
}

void MainWindow::showFileOnDisk(const FileOnDisk& file) {
  // Pruned first, so the search below never calls path() on a deleted window.
  std::erase_if(filesOnDisk_,
                [](const QPointer<FileOnDiskWindow>& window) { return window == nullptr; });
  const QString path = QFile::decodeName(file.path.c_str());
  const auto shown = std::find_if(filesOnDisk_.begin(), filesOnDisk_.end(),
                                  [&path](const auto& window) { return window->path() == path; });
  // A window already showing this path is moved to the back, so fileOnDiskWindow() returns the one
  // last shown.
  const bool first = shown == filesOnDisk_.end();
  QPointer<FileOnDiskWindow> window;
  if (first) {
    window = new FileOnDiskWindow(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    window = *shown;
    filesOnDisk_.erase(shown);
  }
  filesOnDisk_.push_back(window);
  window->showFile(file);
  showBeside(*window, *this, first);
}

void MainWindow::scriptsChanged() {
  setWindowTitle(mainWindowTitle(session_.autoexec(), session_.config()));
  // The panes' textChanged is connected before encodings_ is made, so this can run while it is
  // still null.
  if (encodings_ != nullptr) {
    encodings_->refresh();
  }
  if (keyMap_ != nullptr) {
    keyMap_->scriptsChanged();
  }
  if (scriptCheck_ != nullptr) {
    scriptCheck_->scriptsChanged();
  }
  followEditedBinding();
}

void MainWindow::followEditedBinding() {
  const auto key = session_.composer().editedKey();
  // Nothing to follow without an edited key, or while a reading is underway, or when the worker
  // reads at once. followingEdited_ is cleared only when the reading's closure runs, so changes
  // made meanwhile start no second reading.
  if (!key || followingEdited_ || snapshots_->readsAtOnce()) {
    return;
  }
  followingEdited_ = true;
  // The key is copied into the reading, which outlives this call; the outer function works on the
  // snapshot's texts, and the closure it returns renews the edit.
  snapshots_->read([this, key = *key](std::string_view autoexec, std::string_view config) {
    return [this, key, found = console::bindingOf(autoexec, config, key)]() mutable {
      followingEdited_ = false;
      session_.composer().renewEdited(key, std::move(found));
    };
  });
}

void MainWindow::readScripts(SnapshotWorker::Reading reading) {
  // The message is shown only when the worker does not read at once.
  if (!snapshots_->readsAtOnce()) {
    statusBar()->showMessage(QStringLiteral("Reading the scripts…"));
  }
  snapshots_->read(std::move(reading));
}

// Two steps, each shown before the next: the panes take the binds' removal as a change of its own
// before the question about the aliases, so that each is one step to undo. Each step reads the
// scripts as they stand then.
void MainWindow::unbindKey(const QString& key) {
  readScripts([this, key = key.toStdString()](std::string_view autoexec, std::string_view config) {
    // The binds' removal is worked out from this snapshot; removeAliases reads the scripts again,
    // as the removal leaves them.
    return [this, key, reading = readUnbinding(autoexec, config, key)]() mutable {
      Unbound unbound;
      binding_->run([this, &key, &reading, &unbound] {
        unbound = vornix::unbindKey(session_.autoexec(), session_.config(), key, std::move(reading),
                                    dialogs_);
      });
      // Asked outside run(), after the removal has been applied, so that each step is undone on
      // its own.
      AliasesToRemove chosen = askAboutUnusedAliases(unbound, dialogs_);
      statusBar()->showMessage(toQString(chosen.status));
      if (!chosen.names.empty()) {
        removeAliases(std::move(chosen));
      }
    };
  });
}

void MainWindow::removeAliases(AliasesToRemove chosen) {
  readScripts(
      [this, chosen = std::move(chosen)](std::string_view autoexec, std::string_view config) {
        // The status is copied into the closure and shown only after the removal is applied.
        return [this, status = chosen.status,
                removal = console::aliasRemoval(autoexec, config, chosen.names)] {
          binding_->run([this, &removal] {
            applyToScripts(removal, session_.autoexec(), session_.config());
          });
          statusBar()->showMessage(toQString(status));
        };
      });
}

void MainWindow::moveKey(const QString& from, const QString& to) {
  readScripts([this, from = from.toStdString(), to = to.toStdString()](std::string_view autoexec,
                                                                       std::string_view config) {
    // moving is worked out from the snapshot; moveKey then applies it, may ask the user through
    // dialogs_, and its status is shown afterwards.
    return [this, from, to, moving = console::movingOf(autoexec, config, from, to)] {
      std::string status;
      binding_->run([this, &from, &to, &moving, &status] {
        status =
            vornix::moveKey(session_.autoexec(), session_.config(), from, to, moving, dialogs_);
      });
      statusBar()->showMessage(toQString(status));
    };
  });
}

void MainWindow::editKey(const QString& key) {
  readScripts([this, key = key.toStdString()](std::string_view autoexec, std::string_view config) {
    return [this, key, found = console::bindingOf(autoexec, config, key)]() mutable {
      showEdit(key, std::move(found));
    };
  });
}

void MainWindow::showEdit(const std::string& key, console::BindingOfKey found) {
  Composer& composer = session_.composer();
  std::optional<Composer::EditRefusal> refusal;
  binding_->run(
      [&composer, &key, &found, &refusal] { refusal = composer.edit(key, std::move(found)); });
  showEditState();
  // A refusal shows the bind that causes it: its pane's tab comes to the front, the bytes of its
  // words are selected, and the reason goes both to the status bar and to a dialog.
  if (refusal) {
    if (const auto& shown = refusal->shown) {
      DocumentPane* pane = shown->script == console::Script::Autoexec ? autoexecPane_ : configPane_;
      showTabOf(pane);
      pane->selectBytes(shown->wordsBegin, shown->wordsEnd);
    }
    statusBar()->showMessage(toQString(refusal->text));
    dialogs_.message(refusal->text, MessageIcon::Exclamation);
    return;
  }
  // When the edit is accepted, the tab holding the active key selector comes forward, so the
  // loaded binding is in view.
  if (const auto selector = composer.activeKeySelector()) {
    showTabOf(findChild<QWidget*>(toQString(*selector)));
  }
  statusBar()->showMessage(
      QStringLiteral("Editing %1: Replace Alias/Bind writes it where it stands; Escape cancels")
          .arg(toQString(key)));
  activateWindow();
  raise();
}

void MainWindow::cancelEdit() {
  binding_->run([this] { session_.composer().cancelEdit(); });
  showEditState();
  statusBar()->clearMessage();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape, and only while editing; any other key goes to QMainWindow's own handling.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      session_.composer().isEditing()) {
    cancelEdit();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::showEditState() {
  const bool editing = session_.composer().isEditing();
  // insertCaption_ gives the layout's caption back when editing ends.
  findChild<QPushButton*>(QStringLiteral("ins"))
      ->setText(editing ? QStringLiteral("Replace Alias/Bind") : insertCaption_);
  findChild<QPushButton*>(QStringLiteral("canceledit"))->setVisible(editing);
}

void MainWindow::showTabOf(const QWidget* control) {
  // A null control selects no tab.
  for (int index = 0; control != nullptr && index < tabs_->count(); ++index) {
    if (tabs_->widget(index)->isAncestorOf(control)) {
      tabs_->setCurrentIndex(index);
    }
  }
}

// As if the user had typed the key's name into the key selector in use and then left it.
void MainWindow::takeKeyFromMap(const QString& selectorText) {
  Composer& composer = session_.composer();
  const auto selector = composer.activeKeySelector();
  // With no key selector in use, a click in the Key Map does nothing.
  if (!selector) {
    return;
  }
  showTabOf(findChild<QWidget*>(toQString(*selector)));
  // Typing and leaving happen in one run(), just as they would if the user typed into the field
  // and then left it.
  binding_->run([&composer, &selector, &selectorText] {
    composer.type(*selector, selectorText.toStdString());
    composer.leave(*selector);
  });
}

void MainWindow::showScriptLine(console::Script script, int line) {
  DocumentPane* pane = script == console::Script::Autoexec ? autoexecPane_ : configPane_;
  const ScriptDocument& document =
      script == console::Script::Autoexec ? session_.autoexec() : session_.config();
  showTabOf(pane);
  // line comes from the Script Check window; the pane selects that line's span in the script's
  // bytes.
  const console::LineSpan span = console::lineSpan(document.text(), static_cast<std::size_t>(line));
  pane->selectBytes(span.begin, span.end);
}

bool MainWindow::runExitFlow() {
  bool mayEnd = false;
  // exitFlow() says whether the program may end; false keeps everything open.
  binding_->run([this, &mayEnd] { mayEnd = session_.files().exitFlow(); });
  return mayEnd;
}

void MainWindow::exitProgram() {
  if (runExitFlow()) {
    endProgram();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // endProgram's own close() comes back here with ending_ set, so the exit flow is not asked
  // twice; otherwise a refusal ignores the event and the window stays.
  if (!ending_) {
    if (!runExitFlow()) {
      event->ignore();
      return;
    }
    endProgram();
  }
  event->accept();
}

// Every window of the program closes, the auxiliary ones too, whether shown or dismissed.
void MainWindow::endProgram() {
  // Set first, so that the close() below passes closeEvent without asking again.
  ending_ = true;
  if (about_ != nullptr) {
    about_->close();
  }
  if (howToUse_ != nullptr) {
    howToUse_->close();
  }
  // Either pointer may be null, when the window was never shown or has already been discarded.
  for (QWidget* tool :
       {static_cast<QWidget*>(keyMap_.get()), static_cast<QWidget*>(scriptCheck_.get())}) {
    if (tool != nullptr) {
      tool->close();
    }
  }
  for (const QPointer<FileOnDiskWindow>& file : filesOnDisk_) {
    if (file != nullptr) {
      file->close();
    }
  }
  close();
  // ended is emitted only after every window has been closed.
  emit ended();
}

MainWindow* findMainWindow() {
  // The first top-level widget that is a MainWindow; when there is none, the result is nullptr.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<MainWindow*>(widget)) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace vornix
