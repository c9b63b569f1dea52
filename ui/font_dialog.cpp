/*
 * Asks for a pane font in one modal dialog: a QFontDialog without buttons of its own sits in it as
 * a plain widget, above a combo box of sixteen named colours and the OK and Cancel buttons. The
 * constructor seeds both from the FontChoice, choice() reads them back into one, and ask() runs
 * the dialog and returns that choice only when it is accepted.
 */
#include "ui/font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QVBoxLayout>
#include <array>
#include <cstdlib>
#include <limits>

#include "ui/pane_font.h"

namespace vornix {
namespace {

struct NamedColor {
  const char* name;
  QRgb rgb;
};

// Each colour is stored as its combo item's data, which both the search for the current colour and
// choice() read.
constexpr std::array<NamedColor, 16> kColors = {{
    {"Black", 0x000000},
    {"Maroon", 0x800000},
    {"Green", 0x008000},
    {"Olive", 0x808000},
    {"Navy", 0x000080},
    {"Purple", 0x800080},
    {"Teal", 0x008080},
    {"Grey", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0xFF0000},
    {"Lime", 0x00FF00},
    {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0x00FFFF},
    {"White", 0xFFFFFF},
}};

// The dialog selects a style by its name and takes the first one when no name matches (as
// "Normal" matches none of a family whose plain style is "Book"): name the face's own style that
// is closest to the weight and slant asked for.
QFont withStyleName(QFont font) {
  const QString family = font.families().value(0);
  const int weight = font.bold() ? QFont::Bold : QFont::Normal;
  // Starts at the largest int so that the first style of the right slant is always taken; a later
  // one replaces it only when strictly closer, so ties keep the earlier style, and with no style
  // of that slant the font comes back unchanged. Example: bold asks for 700, and of Book at 400
  // and Bold at 700, Bold wins with a distance of 0.
  int closest = std::numeric_limits<int>::max();
  for (const QString& style : QFontDatabase::styles(family)) {
    const int distance = std::abs(QFontDatabase::weight(family, style) - weight);
    const bool slanted = QFontDatabase::font(family, style, font.pointSize()).italic();
    if (slanted == font.italic() && distance < closest) {
      closest = distance;
      font.setStyleName(style);
    }
  }
  return font;
}

QIcon swatch(QRgb rgb) {
  QPixmap pixmap(16, 12);
  pixmap.fill(QColor::fromRgb(rgb));
  return {pixmap};
}

}  // namespace

FontDialog::FontDialog(const FontChoice& current, QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(this)), colors_(new QComboBox(this)) {
  setWindowTitle(tr("Font"));
  // Without buttons and as a child widget rather than a window of its own, the font dialog is laid
  // out inside this dialog, whose buttons are the only ones.
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setCurrentFont(withStyleName(fontOf(current, QFont())));

  for (const NamedColor& color : kColors) {
    colors_->addItem(swatch(color.rgb), tr(color.name), QVariant::fromValue(color.rgb));
  }
  // A colour that is none of the sixteen gets one more item, Custom, at the end, so choice()
  // returns it unchanged unless another is picked.
  const int known = colors_->findData(QVariant::fromValue(QRgb{current.color}));
  if (known >= 0) {
    colors_->setCurrentIndex(known);
  } else {
    colors_->addItem(swatch(current.color), tr("Custom"), QVariant::fromValue(QRgb{current.color}));
    colors_->setCurrentIndex(colors_->count() - 1);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colorRow = new QFormLayout;
  colorRow->addRow(tr("&Colour:"), colors_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
}

FontChoice FontDialog::choice() const {
  return choiceOf(fonts_->currentFont(), QColor::fromRgb(colors_->currentData().value<QRgb>()));
}

std::optional<FontChoice> FontDialog::ask(const FontChoice& current, QWidget* parent) {
  FontDialog dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return dialog.choice();
}

}  // namespace vornix
