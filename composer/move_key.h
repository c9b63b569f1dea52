#pragma once

#include <string>
#include <string_view>

#include "documents/interaction.h"
#include "documents/script_document.h"
#include "game/key_unbind.h"
#include "text/result.h"

// Move to key on a key of the Key Map: the key's binds are rewritten for another key in place,
// each script's as one change the user can undo.
namespace vornix {

// Moves the binds of `from` to `to` in both scripts, by the edits console::movingOf read from the
// texts they hold, and gives the status line's words: where the binds were moved, or why nothing
// was. A refusal (`to` bound already, say) is shown as a message too, and changes nothing.
std::string moveKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view from,
                    std::string_view to, const Result<console::EditsOfScripts>& moving,
                    Interaction& dialogs);

}  // namespace vornix
