/*
 * Shows a frameless, boxed splash picture. Two program clock timers start when it is made: one
 * emits timer1Ticked and the other closes it. closeEvent turns down any close that does not go
 * through closeNow. After keepFocus, the window activates and raises itself whenever it loses
 * activation while shown.
 */
#include "ui/splash_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "ui/artwork.h"
#include "ui/program_clock.h"

namespace vornix {
namespace {

constexpr QSize kClientSize{394, 285};
constexpr QSize kPictureSize{400, 284};
constexpr int kTimer1Interval = 2000;
constexpr int kSplashTimeInterval = 3000;

}  // namespace

SplashWindow::SplashWindow(ProgramClock& clock)
    : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("splash_screen"));
  setWindowIcon(programIcon());
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  // The frame is added on each side so the contents stay 394 by 285; with a frame width of 1 the
  // window is 396 by 287.
  setFixedSize(kClientSize + QSize(2 * frameWidth(), 2 * frameWidth()));
  timer1_ = clock.start(kTimer1Interval, [this] { emit timer1Ticked(); });
  splashTime_ = clock.start(kSplashTimeInterval, [this] { closeNow(); });
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  show();
}

void SplashWindow::keepFocus() {
  keepFocus_ = true;
}

void SplashWindow::closeNow() {
  timer1_->stop();
  splashTime_->stop();
  // Set before close() so that closeEvent accepts this close, which it turns down otherwise.
  closing_ = true;
  close();
  emit closed();
}

void SplashWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect client = contentsRect();
  painter.setClipRect(client);
  // The picture is 400 wide, wider than the 394 client area, and the clip cuts off what lies
  // beyond it.
  QSvgRenderer(artworkPath("splash.svg")).render(&painter, QRectF(client.topLeft(), kPictureSize));
  // Clipping ends before QFrame draws its box, which lies outside the contents rect.
  painter.setClipping(false);
  QFrame::paintEvent(event);
}

void SplashWindow::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && keepFocus_ && isVisible() && !isActiveWindow()) {
    activateWindow();
    raise();
  }
}

// The user cannot close it: only `splash_time` does.
void SplashWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vornix
