#pragma once

#include <string_view>

#include "text/result.h"

// What the user typed must reach the game as it was meant: it must not break the line it goes
// into, nor be read differently by the game. Each check fails with the message that refuses the
// text.
namespace vornix {

Result<void> checkAliasName(std::string_view name);
Result<void> checkKeyText(std::string_view key);
Result<void> checkChatMessage(std::string_view message);

// A written line that the game would cut or drop: how many characters the chat message must
// lose.
Result<void> checkLineLength(std::string_view line);

}  // namespace vornix
