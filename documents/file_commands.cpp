#include "documents/file_commands.h"

namespace vornix {

FileCommands::FileCommands(ScriptDocument& autoexec, ScriptDocument& config,
                           Interaction& interaction)
    : autoexec_(autoexec), config_(config), interaction_(interaction) {}

}  // namespace vornix
