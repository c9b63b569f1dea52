#pragma once

#include <optional>

#include "events.h"
#include "failure.h"

namespace vornix::scenario {

// Builds the box that the window shows for a message or prompt event, as the program builds it,
// and checks its title ("Vornix"), its icon and its buttons.
std::optional<Failure> checkMessageBox(const Event& event);

}  // namespace vornix::scenario
