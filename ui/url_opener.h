#pragma once

#include <QString>
#include <functional>

namespace vornix {

// Opens an address (a web page, a "mailto:" address) with the system's default program. Nothing
// is waited for and nothing is reported back.
using UrlOpener = std::function<void(const QString& address)>;

UrlOpener desktopUrlOpener();

}  // namespace vornix
