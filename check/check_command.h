#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace vornix {

// vornix-check [--autoexec FILE] [--config FILE]: prints each finding of the script check as
// FILE:LINE: message, then a summary line. Returns 0 when there is nothing to report, 1 when
// there are findings, 2 when a file cannot be read or the arguments are wrong.
int runCheckCommand(std::span<const std::string_view> arguments, std::ostream& out,
                    std::ostream& err);

}  // namespace vornix
