#pragma once

#include <initializer_list>
#include <string_view>

#include "text/encoding.h"
#include "text/result.h"

// What the user typed must reach the game as it was meant: it must not break the line it goes
// into, nor be read differently by the game. Each check fails with the message that refuses the
// text.
namespace vornix {

// Each names the encodings of the scripts the text goes into, which must hold all of it: the
// alias name goes into both, the key into the config script, a chat message into one of them.
Result<void> checkAliasName(std::string_view name, std::initializer_list<Encoding> scripts);
Result<void> checkKeyText(std::string_view key, Encoding config);
Result<void> checkChatMessage(std::string_view message, Encoding script);

// A written line that the game would cut or drop: how many characters the chat message must
// lose.
Result<void> checkLineLength(std::string_view line);

}  // namespace vornix
