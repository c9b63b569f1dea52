#pragma once

#include <string>

namespace vornix {

// Whether the file's permission bits deny writing to the user who runs the program: how a player
// marks a script that nothing may rewrite. Read from the bits themselves, so that a file marked
// read-only counts as such also for a user whose privileges would write it anyway. A missing file
// is not read-only.
bool isReadOnlyForUser(const std::string& path);

}  // namespace vornix
