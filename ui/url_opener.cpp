/*
 * Opens each address through QDesktopServices and ignores whether opening succeeded.
 */
#include "ui/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace vornix {

UrlOpener desktopUrlOpener() {
  return [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); };
}

}  // namespace vornix
