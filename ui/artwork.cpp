#include "ui/artwork.h"

// The resources live in a static library: nothing would pull them in without this call, which
// must stand outside any namespace.
static void loadResources() {
  Q_INIT_RESOURCE(resources);
}

namespace vornix {

QString artworkPath(const char* name) {
  static const bool kLoaded = (loadResources(), true);
  static_cast<void>(kLoaded);
  return QStringLiteral(":/vornix/") + QLatin1String(name);
}

QIcon artworkIcon(const char* name) {
  return QIcon(artworkPath(name));
}

QIcon programIcon() {
  return artworkIcon("icon.svg");
}

}  // namespace vornix
