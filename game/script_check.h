#pragma once

#include <cstddef>
#include <vector>

#include "game/finding_kinds.h"
#include "game/scripts_reading.h"

// The lines of the two scripts that the game reads differently from what they look like.
namespace vornix::console {

// Every finding, autoexec.cfg's first, each script's by line.
[[nodiscard]] std::vector<Finding> checkScripts(const ScriptsReading& reading);

struct OneScriptCheck {
  std::vector<Finding> findings;
  // The findings of kinds that read both scripts, which the unread one could undo.
  std::size_t leftOut = 0;
};

// The check of one script when the other was not read, and so is not known to be empty: the
// reading holds the other empty, and what would depend on it is left out.
[[nodiscard]] OneScriptCheck checkOneScript(const ScriptsReading& reading, Script read);

}  // namespace vornix::console
