#pragma once

#include <QPoint>

class QToolButton;
class QWidget;

namespace vornix {

struct FileCommandEntry;

// A 25 x 25 button of a file command, showing that command's picture with its tool tip, which is
// also its accessible name; the same wherever the command's button stands. It takes the focus
// when clicked, as every button does. Throws UnknownName for a picture the program lacks.
QToolButton* makeFileCommandButton(QWidget* parent, const FileCommandEntry& command, QPoint at);

}  // namespace vornix
