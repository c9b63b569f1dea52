#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/console.h"
#include "game/scripts_reading.h"

// Where the player's scripts bind a key: at their top, where the program may change the bind, or
// inside an alias or another key's command, where only the player can. Keys are spelt as
// keySpellingOf spells them.
namespace vornix::console {

// A command that sets what the key runs: `bind KEY` alone only asks the game.
[[nodiscard]] bool bindsTheKey(const Command& command, std::string_view key);

// A bind of the key that runs something: an empty one frees the key instead.
[[nodiscard]] bool bindsTheKeyToRun(const Command& command, std::string_view key);

// What an alias or a bind runs, as the game reads it again when it runs.
[[nodiscard]] std::optional<std::string> bodyOf(const Command& command);

// Whether what an alias or a bind runs binds the key, at any depth.
[[nodiscard]] bool bindsKeyWithin(std::string_view body, std::string_view key);

// The first answer that `ask` gives about a command at the top of the scripts, autoexec.cfg's
// commands first, each script's in the order the game reads them.
[[nodiscard]] std::optional<std::string> firstAnswerAtTop(
    std::string_view autoexec, std::string_view config,
    const std::function<std::optional<std::string>(Script, const Command&)>& ask);

// Why a change of the key's binds at the top of the scripts is refused: the first bind of it
// inside an alias or inside what another key runs, named for the player ("F5 is bound inside the
// alias buy_ak in autoexec.cfg: change it in the pane"). `named` is the key as the player named it.
[[nodiscard]] std::optional<std::string> nestedBindRefusal(std::string_view autoexec,
                                                           std::string_view config,
                                                           std::string_view key,
                                                           std::string_view named);

}  // namespace vornix::console
