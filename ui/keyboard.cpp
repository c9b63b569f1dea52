#include "ui/keyboard.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace vornix {

bool EnterClicksButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button == nullptr || button->autoDefault() || key->modifiers() != Qt::NoModifier ||
      (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) {
    return false;
  }
  button->click();
  return true;
}

void closeOnEscape(QWidget& window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace vornix
