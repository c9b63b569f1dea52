#include "composer/unbind.h"

#include "composer/script_changes.h"
#include "game/key_unbind.h"
#include "game/scripts_reading.h"

namespace vornix {
namespace {

using console::Script;
using console::scriptName;

std::string scriptsText(const std::vector<Script>& scripts) {
  return scripts.size() == 1 ? std::string(scriptName(scripts.front())) : "both scripts";
}

}  // namespace

Unbound unbindKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view key,
                  Interaction& dialogs) {
  auto unbinding = console::unbindingOf(autoexec.text(), config.text(), key);
  if (unbinding.failed()) {
    dialogs.message(unbinding.reason(), MessageIcon::Exclamation);
    return Unbound{.status = unbinding.reason()};
  }
  console::Unbinding taken = std::move(unbinding).value();
  applyToScripts(taken.scripts, autoexec, config);
  return Unbound{.status = std::string(key) + " unbound " + whereText(taken.scripts),
                 .commandsRun = std::move(taken.commandsRun)};
}

std::string removeUnusedAliases(ScriptDocument& autoexec, ScriptDocument& config,
                                const Unbound& unbound, Interaction& dialogs) {
  std::vector<std::string> removed;
  std::string status = unbound.status;
  for (const console::UnusedAlias& alias :
       console::unusedAliases(autoexec.text(), config.text(), unbound.commandsRun)) {
    const std::string from = scriptsText(alias.definedIn);
    if (dialogs.prompt("The alias " + alias.name + " is run by nothing else now. Remove it from " +
                       from + " too?") == PromptAnswer::Yes) {
      removed.push_back(alias.name);
      status += "; alias " + alias.name + " removed from " + from;
    }
  }
  if (!removed.empty()) {
    applyToScripts(console::aliasRemoval(autoexec.text(), config.text(), removed), autoexec,
                   config);
  }
  return status;
}

}  // namespace vornix
