#pragma once

#include <QFont>

namespace vornix {

// The font of the windows' controls: the system's face at 8 points, so that every caption fits
// the control sizes of the layouts.
QFont controlFont();

// Verdana (or the system's closest face) at `points`.
QFont verdana(double points, bool bold = false);

}  // namespace vornix
