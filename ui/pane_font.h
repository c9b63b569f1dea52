#pragma once

#include <QColor>
#include <QFont>

#include "ui/font_choice.h"

class QWidget;

namespace vornix {

// `base` with the face, size and effects of `choice`; an empty face keeps the base's face.
QFont fontOf(const FontChoice& choice, QFont base);
QColor colorOf(const FontChoice& choice);
FontChoice choiceOf(const QFont& font, const QColor& color);

// Gives a document pane the chosen face, size, effects and text colour.
void applyFont(QWidget& pane, const FontChoice& choice);

}  // namespace vornix
