#pragma once

#include <QDialog>
#include <optional>

#include "ui/font_choice.h"

class QComboBox;
class QFontDialog;

namespace vornix {

// The font chooser: face, size, bold, italic, underline, strikeout, and a text colour from the
// sixteen basic colours.
class FontDialog : public QDialog {
  Q_OBJECT

 public:
  FontDialog(const FontChoice& current, QWidget* parent);

  [[nodiscard]] FontChoice choice() const;

  // Shows the dialog, modal; nullopt when the user cancels.
  static std::optional<FontChoice> ask(const FontChoice& current, QWidget* parent);

 private:
  QFontDialog* fonts_;
  QComboBox* colors_;
};

}  // namespace vornix
