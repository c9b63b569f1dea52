#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "text/text_edit.h"

namespace vornix::console {

// The edits that take commands at the top of a script out of its text, by place. A line left with
// no command (blanks, `;` and comments run nothing) goes whole, with its line break (the last line
// takes the break before it); otherwise each command goes with the `;` that parts it from its
// neighbour, and the rest of the line stays as it was written. `commands` are where the commands
// start (Command::offset, as the script is read from its top), by place.
[[nodiscard]] std::vector<TextEdit> removalOf(std::string_view text,
                                              std::span<const std::size_t> commands);

}  // namespace vornix::console
