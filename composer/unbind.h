#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/interaction.h"
#include "documents/script_document.h"

// Unbind on a key of the Key Map: the key's binds go from the scripts, each script's as one
// change the user can undo, and then the aliases that only those binds ran, if the user agrees.
namespace vornix {

struct Unbound {
  std::string status{};                    // for the status line: what changed, or why nothing did
  std::vector<std::string> commandsRun{};  // by the binds taken out: aliases among them
};

// Takes the key's binds out of both scripts. A refusal (the key bound inside an alias, say) is
// shown as a message too, and changes nothing.
Unbound unbindKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view key,
                  Interaction& dialogs);

// After unbindKey, once the panes show its change: asks about each alias that the binds ran and
// nothing runs now whether to remove it as well, and removes those the user agrees to, as one
// more change in each script it changes. Gives the status line's words for both steps.
std::string removeUnusedAliases(ScriptDocument& autoexec, ScriptDocument& config,
                                const Unbound& unbound, Interaction& dialogs);

}  // namespace vornix
