#pragma once

#include <QString>
#include <optional>

#include "failure.h"

namespace vornix::scenario {

// Plays one scenario file in a fresh program and working folder; nullopt when it passed.
std::optional<Failure> runScenario(const QString& path);

}  // namespace vornix::scenario
