/*
 * Gives a QLabel the behaviour of a link: blue text, a pointing cursor and Tab focus. Its clicked
 * signal comes from activate(), from a left-button release inside the label, or from Return, Enter
 * or Space.
 */
#include "ui/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace vornix {

ClickableLabel::ClickableLabel(const QString& text, QString address, QWidget* parent)
    : QLabel(text, parent), address_(std::move(address)) {
  QPalette linkPalette = palette();
  linkPalette.setColor(QPalette::WindowText, Qt::blue);
  setPalette(linkPalette);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::activate() {
  emit clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the label before its release emits nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    emit clicked();
    // These keys are consumed here and never reach QLabel.
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace vornix
