#pragma once

#include <QObject>

class QWidget;

namespace vornix {

// Enter on a focused push button clicks it, as Space does. Qt gives Enter to a button only inside
// a dialog; in the program's other windows nothing would take it.
class EnterClicksButtons final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Escape closes the window, as it closes a dialog: a key that no control in it takes comes to the
// window, whether or not the window manager made it the active one.
void closeOnEscape(QWidget& window);

}  // namespace vornix
