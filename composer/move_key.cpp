#include "composer/move_key.h"

#include "composer/script_changes.h"

namespace vornix {

std::string moveKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view from,
                    std::string_view to, const Result<console::EditsOfScripts>& moving,
                    Interaction& dialogs) {
  if (moving.failed()) {
    dialogs.message(moving.reason(), MessageIcon::Exclamation);
    return moving.reason();
  }
  applyToScripts(moving.value(), autoexec, config);
  return std::string(from) + " moved to " + std::string(to) + " " + whereText(moving.value());
}

}  // namespace vornix
