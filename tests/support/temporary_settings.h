#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace vornix::testing {

// The program's settings in a fresh temporary folder, removed afterwards: a test never reads or
// writes the settings of the user who runs it.
struct TemporarySettings {
  QTemporaryDir folder;
  QSettings settings{folder.filePath(QStringLiteral("vornix.ini")), QSettings::IniFormat};
};

}  // namespace vornix::testing
