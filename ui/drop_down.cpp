#include "ui/drop_down.h"

#include <QAbstractItemView>
#include <QStyle>

namespace vornix {

// The entries change while the program runs: the width is found anew at each opening.
void DropDown::showPopup() {
  QAbstractItemView* list = view();
  const int scrollBar = count() > maxVisibleItems()
                            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
                            : 0;
  list->setMinimumWidth(list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth() +
                        scrollBar);
  QComboBox::showPopup();
}

}  // namespace vornix
