#pragma once

#include <QString>

namespace vornix::scenario {

// Why a scenario file failed, and where.
struct Failure {
  int line = 0;
  QString expected;
  QString saw;

  [[nodiscard]] QString text() const {
    return QStringLiteral("expected %1; saw %2").arg(expected, saw);
  }
};

}  // namespace vornix::scenario
