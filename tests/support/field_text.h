#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "composer/session.h"

namespace vornix::testing {

// The text of a field of the main window by its name, hidden fields and the documents' fields
// (`check`, `cfg`, `savecheck1`, `autoexec_path`, `cancelcheck`, ...) included, so that a test
// can read what the window keeps out of sight.
std::optional<std::string> fieldText(const Session& session, std::string_view name);

}  // namespace vornix::testing
