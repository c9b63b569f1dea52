#pragma once

#include <string>
#include <string_view>

// The heads by which a script line defines an alias or binds a key.
namespace vornix {

// alias "NAME"
std::string aliasHead(std::string_view name);
// bind "KEY"
std::string bindHead(std::string_view key);

}  // namespace vornix
