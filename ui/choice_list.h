#pragma once

#include <QListWidget>

namespace vornix {

// A list box that tells a choice of the user from the list's own moves. A choice is a click on an
// entry or a key that moves to one, the entry already chosen included; the focus arriving, which
// Qt answers by making the first entry current, chooses nothing.
class ChoiceList : public QListWidget {
  Q_OBJECT

 public:
  using QListWidget::QListWidget;

 signals:
  void chosen(int row);
  // A mouse or key action on the list that chose nothing, yet may have changed what it shows.
  void actedWithoutChoice();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void reportSelected();

  bool pressedOnEntry_ = false;
};

}  // namespace vornix
