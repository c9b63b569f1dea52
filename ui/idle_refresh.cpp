/*
 * Merges script changes into one refresh: schedule() marks the window stale and, while it is
 * visible, restarts a single-shot timer, so each change pushes the refresh back; runNow()
 * refreshes and sets the next wait from how long that took, and a stale window is refreshed when
 * it is shown.
 */
#include "ui/idle_refresh.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace vornix {
namespace {

// How many refreshes' worth of quiet to wait for, and the longest wait.
constexpr qint64 kQuietFactor = 4;
constexpr qint64 kLongestWaitMs = 2000;

}  // namespace

IdleRefresh::IdleRefresh(QWidget& window, std::function<void()> refresh)
    : QObject(&window), window_(window), refresh_(std::move(refresh)) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &IdleRefresh::runNow);
  window_.installEventFilter(this);
}

void IdleRefresh::schedule() {
  stale_ = true;
  if (window_.isVisible()) {
    timer_.start();
  }
}

void IdleRefresh::runNow() {
  timer_.stop();
  QElapsedTimer took;
  took.start();
  refresh_();
  stale_ = false;
  // Four times the refresh's duration, at most 2 s: a 300 ms refresh waits 1200 ms, a 700 ms one
  // 2000 ms.
  timer_.setInterval(static_cast<int>(std::min(kQuietFactor * took.elapsed(), kLongestWaitMs)));
}

bool IdleRefresh::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Show && stale_) {
    runNow();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vornix
