#pragma once

#include <QObject>
#include <optional>

#include "failure.h"

namespace vornix::scenario {

// Every question of the program reaches the scenario through its Interaction. A modal dialog
// that the program opens on its own would wait for a user who is not there; the watch closes it
// and fails the file instead of hanging.
class DialogWatch : public QObject {
  Q_OBJECT

 public:
  DialogWatch();
  DialogWatch(const DialogWatch&) = delete;
  DialogWatch& operator=(const DialogWatch&) = delete;
  DialogWatch(DialogWatch&&) = delete;
  DialogWatch& operator=(DialogWatch&&) = delete;
  ~DialogWatch() override;

  void setLine(int line) { line_ = line; }
  [[nodiscard]] const std::optional<Failure>& failure() const { return failure_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int line_ = 0;
  std::optional<Failure> failure_;
};

}  // namespace vornix::scenario
