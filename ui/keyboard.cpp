/*
 * Two event filters: one clicks a focused push button on a bare Return or Enter, the other closes
 * the window it is installed on at a bare Escape.
 */
#include "ui/keyboard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vornix {

bool EnterClicksButtons::eventFilter(QObject* watched, QEvent* event) {
  // It sees every event of the program: the cheap test first.
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* key = dynamic_cast<QKeyEvent*>(event);
  auto* button = qobject_cast<QPushButton*>(watched);
  // An auto-default push button already clicks on Enter by itself, so it is left alone here.
  if (key == nullptr || button == nullptr || button->autoDefault() ||
      key->modifiers() != Qt::NoModifier ||
      (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) {
    return false;
  }
  // Returning true after the click keeps the same key from also reaching the button or its window.
  button->click();
  return true;
}

namespace {

class EscapeCloses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    if (key == nullptr || key->type() != QEvent::KeyPress || window == nullptr ||
        key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) {
      return false;
    }
    window->close();
    return true;
  }
};

}  // namespace

void closeOnEscape(QWidget& window) {
  window.installEventFilter(new EscapeCloses(&window));
}

}  // namespace vornix
