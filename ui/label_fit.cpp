/*
 * Shrinks a label's font by quarter points until its text fits, judged by wrapped height at its
 * width or by one line's width, never below six points.
 */
#include "ui/label_fit.h"

#include <QLabel>

namespace vornix {
namespace {

constexpr double kSmallest = 6;
constexpr double kStep = 0.25;

template <typename TooBig>
void shrinkWhile(QLabel& label, TooBig tooBig) {
  QFont font = label.font();
  // From 7 points, four steps reach 6, where it stops even if the text is still too big.
  while (tooBig() && font.pointSizeF() > kSmallest) {
    font.setPointSizeF(font.pointSizeF() - kStep);
    label.setFont(font);
  }
}

}  // namespace

void shrinkToFit(QLabel& label) {
  shrinkWhile(label, [&label] { return label.heightForWidth(label.width()) > label.height(); });
}

void shrinkToWidth(QLabel& label, int width) {
  shrinkWhile(label, [&label, width] {
    return label.fontMetrics().horizontalAdvance(label.text()) > width;
  });
}

}  // namespace vornix
