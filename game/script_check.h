#pragma once

#include <vector>

#include "game/finding_kinds.h"
#include "game/scripts_reading.h"

// The lines of the two scripts that the game reads differently from what they look like.
namespace vornix::console {

// Every finding, autoexec.cfg's first, each script's by line.
[[nodiscard]] std::vector<Finding> checkScripts(const ScriptsReading& reading);

}  // namespace vornix::console
