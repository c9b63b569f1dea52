#pragma once

#include <QStatusBar>

namespace vornix {

// `status`: the main window's status bar. A message takes the width that the permanent labels
// leave it and, where it cannot fit there, is shortened in the middle rather than cut at its end;
// it is the bar's tool tip whole, and screen readers read it whole (QStatusBar's accessible name is
// its current message).
class StatusBar final : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent);

  // The message as drawn: whole where it fits, else shortened in the middle.
  [[nodiscard]] QString shownMessage() const;

 protected:
  // QStatusBar's own drawing, with the message shortened to its room.
  void paintEvent(QPaintEvent* event) override;

 private:
  // The room left of the first permanent widget and of the size grip, as QStatusBar keeps it.
  [[nodiscard]] QRect messageRect() const;
};

}  // namespace vornix
