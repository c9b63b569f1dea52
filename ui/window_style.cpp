#include "ui/window_style.h"

#include <QApplication>

namespace vornix {

QFont controlFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(8);
  return font;
}

QFont verdana(double points, bool bold) {
  QFont font(QStringLiteral("Verdana"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace vornix
