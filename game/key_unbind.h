#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/scripts_reading.h"
#include "text/result.h"
#include "text/text_edit.h"

// Taking a key's binds out of the player's two scripts, and the aliases only those binds ran.
namespace vornix::console {

// What a change takes out of one script: its edits by place, and the lines it changes there
// (from 1, as the script stood before it).
struct ScriptEdits {
  std::vector<TextEdit> edits{};
  std::vector<std::size_t> lines{};
};
// By Script.
using EditsOfScripts = std::array<ScriptEdits, 2>;

struct Unbinding {
  EditsOfScripts scripts{};
  // The first word of each command the binds ran, as they write it, each once; a held `+x` with
  // its `-x`, which the game runs when the key is let go. Aliases among them, or game commands.
  std::vector<std::string> commandsRun{};
};

// Every bind of the key at the top of either script, from both texts (autoexec.cfg's, then
// config.cfg's). Refused, in words for the player, when a script binds the key inside an alias
// or inside what another key runs: that bind is the player's to change in the pane. A key that
// no bind runs anything on is refused too.
[[nodiscard]] Result<Unbinding> unbindingOf(std::string_view autoexec, std::string_view config,
                                            std::string_view key);

// An alias that nothing in the scripts runs any more, and the scripts that define it at their
// top: those a removal of it would change.
struct UnusedAlias {
  std::string name{};
  std::vector<Script> definedIn{};
};

// Of the names, those of aliases defined at the top of a script that no key, no alias and no
// line of either script runs. An alias's own definition does not count as a run of it.
[[nodiscard]] std::vector<UnusedAlias> unusedAliases(std::string_view autoexec,
                                                     std::string_view config,
                                                     std::span<const std::string> names);

// The edits that take every definition of the aliases at the top of either script out of it.
[[nodiscard]] EditsOfScripts aliasRemoval(std::string_view autoexec, std::string_view config,
                                          std::span<const std::string> names);

}  // namespace vornix::console
