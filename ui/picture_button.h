#pragma once

#include <QPoint>

class QToolButton;
class QWidget;

namespace vornix {

// A 25 x 25 button showing one of the program's pictures, with its tool tip as its accessible
// name. It takes the focus when clicked, as every button does.
QToolButton* makePictureButton(QWidget* parent, const char* name, const char* picture,
                               const char* toolTip, QPoint at);

}  // namespace vornix
