#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the user typed must reach the game as it was meant: it must not break the line it goes
// into, nor be read differently by the game. Each check returns the message that refuses the
// text, or nullopt when the text may be written.
namespace vornix {

std::optional<std::string> checkAliasName(std::string_view name);
std::optional<std::string> checkKeyText(std::string_view key);
std::optional<std::string> checkChatMessage(std::string_view message);

// A written line that the game would cut or drop: how many characters the chat message must
// lose, or nullopt when the line is read whole.
std::optional<std::string> checkLineLength(std::string_view line);

}  // namespace vornix
