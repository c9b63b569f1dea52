/*
 * Converts between a stored font choice and a Qt font and colour, and applies a choice to a pane.
 */
#include "ui/pane_font.h"

#include <QPalette>
#include <QWidget>

namespace vornix {

QFont fontOf(const FontChoice& choice, QFont base) {
  if (!choice.face.empty()) {
    base.setFamilies({QString::fromStdString(choice.face)});
  }
  // Zero or a negative size keeps the base font's size.
  if (choice.points > 0) {
    base.setPointSizeF(choice.points);
  }
  base.setBold(choice.bold);
  base.setItalic(choice.italic);
  base.setUnderline(choice.underline);
  base.setStrikeOut(choice.strikeout);
  return base;
}

QColor colorOf(const FontChoice& choice) {
  // The alpha part of the packed value is ignored.
  return QColor::fromRgb(choice.color);
}

FontChoice choiceOf(const QFont& font, const QColor& color) {
  return FontChoice{font.family().toStdString(),
                    font.pointSizeF(),
                    font.bold(),
                    font.italic(),
                    font.underline(),
                    font.strikeOut(),
                    static_cast<std::uint32_t>(color.rgb() & 0xFFFFFFU)};
}

void applyFont(QWidget& pane, const FontChoice& choice) {
  // Starts from the pane's own font, so anything the choice leaves unset stays as it was.
  pane.setFont(fontOf(choice, pane.font()));
  QPalette palette = pane.palette();
  palette.setColor(QPalette::Text, colorOf(choice));
  pane.setPalette(palette);
}

}  // namespace vornix
