#pragma once

#include <QPoint>
#include <string_view>

class QToolButton;
class QWidget;

namespace vornix {

// A 25 x 25 button of a file command, showing that command's picture with its tool tip, which is
// also its accessible name; the same wherever the command's button stands. It takes the focus
// when clicked, as every button does.
QToolButton* makeFileCommandButton(QWidget* parent, std::string_view name, QPoint at);

}  // namespace vornix
