#include "ui/window_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <array>
#include <utility>

namespace vornix {
namespace {

// Faces that the windows ask for, and the face of the set-up's fonts that stands in where one is
// not installed: DejaVu Sans shares Verdana's wide, open humanist build, so text keeps its place.
constexpr std::array<std::pair<const char*, const char*>, 1> kStandIns = {{
    {"Verdana", "DejaVu Sans"},
}};

}  // namespace

QFont controlFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(8);
  return font;
}

QString installedFace(const QString& face) {
  if (QFontDatabase::hasFamily(face)) {
    return face;
  }
  for (const auto& [wanted, standIn] : kStandIns) {
    if (face == QLatin1String(wanted)) {
      return QLatin1String(standIn);
    }
  }
  return face;
}

QFont verdana(double points, bool bold) {
  QFont font(installedFace(QStringLiteral("Verdana")));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace vornix
