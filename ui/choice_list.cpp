#include "ui/choice_list.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace vornix {

void ChoiceList::focusInEvent(QFocusEvent* event) {
  const bool noneCurrent = currentRow() < 0;
  QListWidget::focusInEvent(event);
  // Without an entry chosen, the first arrow key is to choose the first entry, not the second.
  if (noneCurrent) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

void ChoiceList::mousePressEvent(QMouseEvent* event) {
  pressedOnEntry_ = itemAt(event->position().toPoint()) != nullptr;
  QListWidget::mousePressEvent(event);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (std::exchange(pressedOnEntry_, false)) {
    reportSelected();
  } else {
    emit actedWithoutChoice();
  }
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (event->isAccepted() && currentRow() != before) {
    reportSelected();
  } else {
    emit actedWithoutChoice();
  }
}

// The entry that the user's action left selected; a Ctrl+click can leave none.
void ChoiceList::reportSelected() {
  const QList<QListWidgetItem*> selected = selectedItems();
  if (selected.size() == 1) {
    emit chosen(row(selected.first()));
  } else {
    emit actedWithoutChoice();
  }
}

}  // namespace vornix
