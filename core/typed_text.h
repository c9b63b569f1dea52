#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the user typed must not break the script line it goes into. Each check returns the
// message that refuses the text, or nullopt when the text may be written.
namespace vornix {

inline constexpr std::size_t kMaxAliasLength = 31;  // the game ignores longer alias names

std::optional<std::string> checkAliasName(std::string_view name);
std::optional<std::string> checkKeyText(std::string_view key);
std::optional<std::string> checkChatMessage(std::string_view message);

}  // namespace vornix
