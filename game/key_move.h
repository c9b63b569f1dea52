#pragma once

#include <string_view>

#include "game/key_unbind.h"
#include "text/result.h"

// Moving a key's binds to another key in the player's two scripts.
namespace vornix::console {

// The edits that rewrite the key word of every bind of `from` at the top of either script (from
// both texts: autoexec.cfg's, then config.cfg's) for `to`, as the game spells it: a letter in
// lower case, a named key in capitals. Quotes around the word stay, and every other byte. Refused,
// in words for the player, when `to` is bound already (at the top or inside another command), when
// `from` is bound inside an alias or inside what another key runs, when no bind of `from` runs
// anything, and when either names no key of the game.
[[nodiscard]] Result<EditsOfScripts> movingOf(std::string_view autoexec, std::string_view config,
                                              std::string_view from, std::string_view to);

}  // namespace vornix::console
