#include "ui/program.h"

#include "ui/accessibility.h"
#include "ui/main_window.h"
#include "ui/program_clock.h"
#include "ui/splash_window.h"

namespace vornix {

// The splash window is on screen before the main window is built: building it takes longer than
// everything before it, and it stays hidden until `Timer1` asks for it.
Program::Program(UserDialogs& dialogs, ProgramClock& clock, QSettings& settings, UrlOpener openUrl)
    : splash_(std::make_unique<SplashWindow>(clock)), session_(dialogs, dialogs) {
  installAccessibleInterfaces();
  connect(splash_.get(), &SplashWindow::timer1Ticked, this, &Program::showMainWindow);
  connect(splash_.get(), &SplashWindow::closed, this, &Program::splashClosed);
  splash_->showCentred();
  mainWindow_ = std::make_unique<MainWindow>(session_, dialogs, settings, std::move(openUrl));
  connect(mainWindow_.get(), &MainWindow::ended, this, &Program::end);
}

Program::~Program() = default;

AboutWindow* Program::about() const {
  return mainWindow_->aboutWindow();
}

HowToUseWindow* Program::howToUse() const {
  return mainWindow_->howToUseWindow();
}

KeyMapWindow* Program::keyMap() const {
  return mainWindow_->keyMapWindow();
}

ScriptCheckWindow* Program::scriptCheck() const {
  return mainWindow_->scriptCheckWindow();
}

// `Timer1`: the main window appears, and the splash window keeps the focus until it closes.
void Program::showMainWindow() {
  mainWindow_->showCentred();
  splash_->keepFocus();
  splash_->activateWindow();
  splash_->raise();
}

// `splash_time`: with the splash window gone, the main window is the active window. Nothing shows
// the splash window again, so its picture and window go now rather than at the program's end; it
// is deleted once it has finished emitting this signal.
void Program::splashClosed() {
  splash_.release()->deleteLater();
  if (mainWindow_->isVisible()) {
    mainWindow_->activateWindow();
  }
}

void Program::end() {
  if (splash_ != nullptr) {
    splash_->closeNow();
  }
  running_ = false;
  emit ended();
}

}  // namespace vornix
