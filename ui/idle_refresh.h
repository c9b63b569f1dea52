#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace vornix {

// Refreshes a tool window once the scripts have stopped changing for a moment: at once for small
// scripts, and for large ones after a pause a few times as long as a refresh takes, so that typing
// never waits for it. A hidden window is refreshed when it is shown again.
class IdleRefresh : public QObject {
  Q_OBJECT

 public:
  IdleRefresh(QWidget& window, std::function<void()> refresh);

  // The scripts changed.
  void schedule();
  // Refresh now, as when the window is shown.
  void runNow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void()> refresh_;
  QTimer timer_;
  bool stale_ = true;
};

}  // namespace vornix
