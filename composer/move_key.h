#pragma once

#include <string>
#include <string_view>

#include "documents/interaction.h"
#include "documents/script_document.h"

// Move to key on a key of the Key Map: the key's binds are rewritten for another key in place,
// each script's as one change the user can undo.
namespace vornix {

// Moves the binds of `from` to `to` in both scripts, and gives the status line's words: where the
// binds were moved, or why nothing was. A refusal (`to` bound already, say) is shown as a message
// too, and changes nothing.
std::string moveKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view from,
                    std::string_view to, Interaction& dialogs);

}  // namespace vornix
