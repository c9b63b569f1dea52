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
// the report waits for that loop, so that it can end it.
void ShowProbe::reportIdle() const {
  if (QThread::currentThread()->loopLevel() == 0) {
    QTimer::singleShot(10, this, &ShowProbe::reportIdle);
    return;
  }
  std::printf("idle_rss_kib %zu\n", residentKib());
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

bool ShowProbe::eventFilter(QObject* watched, QEvent* event) {
  if (!shown_ && event->type() == QEvent::Show) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget != nullptr && widget->isWindow() &&
        (windowName_.isEmpty() || widget->objectName() == windowName_)) {
      shown_ = true;
      std::printf("shown %lld\n", static_cast<long long>(monotonicNs()));
      std::fflush(stdout);
    }
  }
  return QObject::eventFilter(watched, event);
}

int idleMsArgument(int argc, char** argv, int fallback) {
  return argc > 1 ? std::atoi(argv[1]) : fallback;
}

}  // namespace vornix::bench
