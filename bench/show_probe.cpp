#include "show_probe.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "process_figures.h"

namespace vornix::bench {

ShowProbe::ShowProbe(QApplication& application, QString windowName, int idleMs)
    : windowName_(std::move(windowName)) {
  application.installEventFilter(this);
  QTimer::singleShot(idleMs, this, &ShowProbe::reportIdle);
}

// Showing a window runs the event loop for a moment, before the program's own loop has started:
// the report waits for that loop, so that it can end it. A start-up window that closes on its own
// timer is part of the start, however slow a loaded machine makes it: idle comes after it.
void ShowProbe::reportIdle() const {
  const bool startupWindowOpen = !windowName_.isEmpty() && !hidden_;
  if (QThread::currentThread()->loopLevel() == 0 || startupWindowOpen) {
    QTimer::singleShot(10, this, &ShowProbe::reportIdle);
    return;
  }
  std::printf("idle_rss_kib %zu\n", residentKib());
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

bool ShowProbe::eventFilter(QObject* watched, QEvent* event) {
  const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
  const auto* widget = showOrHide ? qobject_cast<const QWidget*>(watched) : nullptr;
  if (widget != nullptr && widget->isWindow() &&
      (windowName_.isEmpty() || widget->objectName() == windowName_)) {
    if (!shown_ && event->type() == QEvent::Show) {
      shown_ = true;
      std::printf("shown %lld\n", static_cast<long long>(monotonicNs()));
      std::fflush(stdout);
    } else if (shown_ && event->type() == QEvent::Hide) {
      hidden_ = true;
    }
  }
  return QObject::eventFilter(watched, event);
}

int idleMsArgument(int argc, char** argv, int fallback) {
  return argc > 1 ? std::atoi(argv[1]) : fallback;
}

}  // namespace vornix::bench
