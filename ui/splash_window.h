#pragma once

#include <QFrame>
#include <memory>

namespace vornix {

class ProgramClock;
class ProgramTimer;

// `splash_screen`: the picture shown while the program starts. Its timer `Timer1` asks for the
// main window at 2000 ms; its timer `splash_time` closes it at 3000 ms.
class SplashWindow : public QFrame {
  Q_OBJECT

 public:
  explicit SplashWindow(ProgramClock& clock);
  Q_DISABLE_COPY_MOVE(SplashWindow)
  ~SplashWindow() override;

  void showCentred();
  // From now on, while it is shown, it takes the focus back whenever it loses it.
  void keepFocus();
  // Closes it and ends both of its timers.
  void closeNow();

 signals:
  void timer1Ticked();
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<ProgramTimer> timer1_;
  std::unique_ptr<ProgramTimer> splashTime_;
  bool keepFocus_ = false;
  bool closing_ = false;
};

}  // namespace vornix
