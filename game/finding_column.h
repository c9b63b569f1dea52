#pragma once

#include <cstddef>
#include <string_view>

#include "game/finding_kinds.h"
#include "game/scripts_reading.h"

namespace vornix::console {

// Where an editor puts the cursor for a finding: 1-based, in characters of its line, at the first
// word of the flawed command (the NUL that ends the reading, the start of a broken line), or at
// the name that the definition defines. `text` is the finding's script as the reading read it.
[[nodiscard]] std::size_t columnOf(const Finding& finding, const ScriptsReading& reading,
                                   std::string_view text);

}  // namespace vornix::console
