#include "ui/label_fit.h"

#include <QLabel>

namespace vornix {

void shrinkToFit(QLabel& label) {
  constexpr double kSmallest = 6;
  constexpr double kStep = 0.25;
  QFont font = label.font();
  while (label.heightForWidth(label.width()) > label.height() && font.pointSizeF() > kSmallest) {
    font.setPointSizeF(font.pointSizeF() - kStep);
    label.setFont(font);
  }
}

}  // namespace vornix
