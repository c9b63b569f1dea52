#pragma once

#include <QObject>
#include <QSettings>
#include <memory>

#include "composer/session.h"
#include "ui/url_opener.h"

namespace vornix {

class AboutWindow;
class HowToUseWindow;
class KeyMapWindow;
class ScriptCheckWindow;
class UserDialogs;
class MainWindow;
class ProgramClock;
class SplashWindow;

// One run of Vornix: the start-up sequence from the splash window to the main window, the session
// behind it, and the end of the program once the exit flow lets it end.
class Program : public QObject {
  Q_OBJECT

 public:
  // Creates and shows the splash window (its timers start on `clock`), then creates the main
  // window, hidden. The splash window is deleted once it has closed. `dialogs` answer for the user;
  // `openUrl` opens the About window's addresses.
  // `settings` keep what outlasts the run.
  Program(UserDialogs& dialogs, ProgramClock& clock, QSettings& settings,
          UrlOpener openUrl = desktopUrlOpener());
  Q_DISABLE_COPY_MOVE(Program)
  ~Program() override;

  Session& session() { return session_; }
  MainWindow& mainWindow() { return *mainWindow_; }
  // The splash window until it closes; nullptr from then on.
  [[nodiscard]] SplashWindow* splash() const { return splash_.get(); }
  // The auxiliary windows, from their first showing until they are closed with their close box.
  AboutWindow* about() const;
  HowToUseWindow* howToUse() const;
  KeyMapWindow* keyMap() const;
  ScriptCheckWindow* scriptCheck() const;

  bool isRunning() const { return running_; }

 signals:
  // The program has ended: all of its windows are closed.
  void ended();

 private:
  void showMainWindow();
  void splashClosed();
  void end();

  std::unique_ptr<SplashWindow> splash_;
  Session session_;
  std::unique_ptr<MainWindow> mainWindow_;
  bool running_ = true;
};

}  // namespace vornix
