#pragma once

#include <string>

#include "documents/script_document.h"
#include "game/key_unbind.h"

// A change of the Key Map's made in the player's two scripts: each script's part one change the
// user can undo, and the words that say where it was made.
namespace vornix {

// One change in each script the edits touch.
void applyToScripts(const console::EditsOfScripts& scripts, ScriptDocument& autoexec,
                    ScriptDocument& config);

// "in config.cfg line 3", or for both: "in both scripts (autoexec.cfg line 2, config.cfg line 3):
// one undo step in each".
[[nodiscard]] std::string whereText(const console::EditsOfScripts& scripts);

}  // namespace vornix
