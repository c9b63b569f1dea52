#pragma once

#include <QIcon>
#include <QString>

namespace vornix {

// The program's own pictures, from its resources: "icon.svg", "open_autoexec.svg", "splash.svg"...
QString artworkPath(const char* name);
QIcon artworkIcon(const char* name);

// The program's icon, for every window.
QIcon programIcon();

}  // namespace vornix
