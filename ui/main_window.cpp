#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <array>

#include "core/session.h"
#include "ui/about_window.h"
#include "ui/document_pane.h"
#include "ui/field_binding.h"
#include "ui/how_to_use_window.h"
#include "ui/main_window_layout.h"
#include "ui/pane_font.h"

namespace vornix {
namespace {

// The commands on the documents, by the menu item or button that runs them. The How to Use
// window's buttons bear the names of the toolbar buttons they stand for.
struct FileCommandEntry {
  const char* name;
  void (FileCommands::*command)();
};

constexpr std::array<FileCommandEntry, 18> kFileCommands = {{
    {"mnunew", &FileCommands::newAll},
    {"newproject", &FileCommands::newAll},
    {"mnunewauto", &FileCommands::newAutoexec},
    {"newauto", &FileCommands::newAutoexec},
    {"mnunewconfig", &FileCommands::newConfig},
    {"newconfig", &FileCommands::newConfig},
    {"mnuopen", &FileCommands::openAutoexec},
    {"openauto", &FileCommands::openAutoexec},
    {"mnuopen2", &FileCommands::openConfig},
    {"openconfig", &FileCommands::openConfig},
    {"mnuproject", &FileCommands::saveAll},
    {"saveproject", &FileCommands::saveAll},
    {"mnusave3", &FileCommands::saveAutoexec},
    {"Command7", &FileCommands::saveAutoexec},
    {"mnusave4", &FileCommands::saveConfig},
    {"saveconfig", &FileCommands::saveConfig},
    {"mnusave", &FileCommands::saveAutoexecAs},
    {"mnnusave2", &FileCommands::saveConfigAs},
}};

struct WindowCommandEntry {
  const char* name;
  void (MainWindow::*command)();
};

}  // namespace

MainWindow::MainWindow(Session& session, Interaction& interaction, UrlOpener openUrl)
    : session_(session), interaction_(interaction), openUrl_(std::move(openUrl)) {
  setObjectName(QStringLiteral("Form1"));
  const MainWindowPanes panes = buildMainWindowLayout(*this);
  autoexecPane_ = panes.autoexec;
  configPane_ = panes.config;
  autoexecPane_->attach(session_.autoexec());
  configPane_->attach(session_.config());
  binding_ = new FieldBinding(session_.composer(), *this);
  connect(binding_, &FieldBinding::refreshed, this, [this] {
    autoexecPane_->reloadIfChanged();
    configPane_->reloadIfChanged();
  });
  connectCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands() {
  for (const FileCommandEntry& entry : kFileCommands) {
    connectCommand(QLatin1String(entry.name),
                   [this, command = entry.command] { runFileCommand(command); });
  }
  static constexpr std::array<WindowCommandEntry, 4> kWindowCommands = {{
      {"mnuexit", &MainWindow::exitProgram},
      {"mnufonts", &MainWindow::chooseFont},
      {"mnuhowtouse", &MainWindow::showHowToUse},
      {"mnuabout", &MainWindow::showAbout},
  }};
  for (const WindowCommandEntry& entry : kWindowCommands) {
    connectCommand(QLatin1String(entry.name),
                   [this, command = entry.command] { (this->*command)(); });
  }
}

void MainWindow::connectCommand(const QString& name, const std::function<void()>& command) {
  if (auto* action = findChild<QAction*>(name)) {
    connect(action, &QAction::triggered, this, command);
  } else if (auto* button = findChild<QAbstractButton*>(name)) {
    connect(button, &QAbstractButton::clicked, this, command);
  }
}

void MainWindow::runFileCommand(FileCommand command) {
  binding_->run([this, command] { (session_.files().*command)(); });
}

void MainWindow::runButtonCommand(const QString& buttonName) {
  for (const FileCommandEntry& entry : kFileCommands) {
    if (buttonName == QLatin1String(entry.name)) {
      runFileCommand(entry.command);
    }
  }
}

void MainWindow::focusControl(std::string_view name) {
  binding_->focusControl(name);
}

void MainWindow::showCentred() {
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
  const auto choice = interaction_.chooseFont(font_);
  if (!choice) {
    return;
  }
  font_ = *choice;
  applyFont(*autoexecPane_, font_);
  applyFont(*configPane_, font_);
}

void MainWindow::showAbout() {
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
    howToUse_ = std::make_unique<HowToUseWindow>();
    connect(howToUse_.get(), &HowToUseWindow::commandClicked, this, &MainWindow::runButtonCommand);
    connect(howToUse_.get(), &HowToUseWindow::discarded, this,
            [this] { howToUse_.release()->deleteLater(); });
  }
  howToUse_->show();
  howToUse_->raise();
  howToUse_->activateWindow();
}

bool MainWindow::runExitFlow() {
  bool mayEnd = false;
  binding_->run([this, &mayEnd] { mayEnd = session_.files().exitFlow(); });
  return mayEnd;
}

void MainWindow::exitProgram() {
  if (runExitFlow()) {
    endProgram();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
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
  ending_ = true;
  if (about_ != nullptr) {
    about_->close();
  }
  if (howToUse_ != nullptr) {
    howToUse_->close();
  }
  close();
  emit ended();
}

MainWindow* findMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<MainWindow*>(widget)) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace vornix
