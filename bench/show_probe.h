#pragma once

#include <QObject>
#include <QString>

class QApplication;

namespace vornix::bench {

// Watches a program start, for a launcher reading its standard output: prints "shown NS" (the
// monotonic clock) when the window named `windowName` (any window when empty) receives its first
// show event, then, `idleMs` after the start and not before a named window has been hidden again,
// "idle_rss_kib N" and ends the event loop.
class ShowProbe : public QObject {
  Q_OBJECT

 public:
  ShowProbe(QApplication& application, QString windowName, int idleMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reportIdle() const;

  QString windowName_;
  bool shown_ = false;
  bool hidden_ = false;
};

// The idle time given as the program's first argument, or `fallback`.
int idleMsArgument(int argc, char** argv, int fallback);

}  // namespace vornix::bench
