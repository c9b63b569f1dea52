#pragma once

#include <QFont>
#include <QString>

namespace vornix {

// The font of the windows' controls: the system's face at 8 points, so that every caption fits
// the control sizes of the layouts.
QFont controlFont();

// `face` where it is installed; otherwise the installed face that stands in for it.
QString installedFace(const QString& face);

// Verdana, or the installed face that stands in for it, at `points`.
QFont verdana(double points, bool bold = false);

}  // namespace vornix
