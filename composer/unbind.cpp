/*
 * Unbind runs in three steps. readUnbinding only reads both texts: the key's edits, and the
 * aliases unused once those edits apply. unbindKey then applies the edits to the documents and
 * builds the status words. askAboutUnusedAliases prompts for each unused alias and gathers the
 * names to remove, with the status extended for each.
 */
#include "composer/unbind.h"

#include <utility>

#include "composer/script_changes.h"
#include "game/scripts_reading.h"
#include "text/text_edit.h"

namespace vornix {
namespace {

using console::Script;
using console::scriptName;

// One script gives its name; any other count gives "both scripts".
std::string scriptsText(const std::vector<Script>& scripts) {
  return scripts.size() == 1 ? std::string(scriptName(scripts.front())) : "both scripts";
}

}  // namespace

UnbindReading readUnbinding(std::string_view autoexec, std::string_view config,
                            std::string_view key) {
  UnbindReading reading{.unbinding = console::unbindingOf(autoexec, config, key)};
  if (reading.unbinding.failed()) {
    return reading;
  }
  const console::Unbinding& taken = reading.unbinding.value();
  // The unused aliases are judged on the texts as they would read after the unbind, without
  // touching the documents; index 0 is autoexec and 1 is config.
  const std::string autoexecAfter = editedText(autoexec, taken.scripts[0].edits);
  const std::string configAfter = editedText(config, taken.scripts[1].edits);
  reading.unusedAfter = console::unusedAliases(autoexecAfter, configAfter, taken.commandsRun);
  return reading;
}

Unbound unbindKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view key,
                  UnbindReading reading, Interaction& dialogs) {
  // On a refusal the scripts stay as they were and the result lists no unused aliases.
  if (reading.unbinding.failed()) {
    dialogs.message(reading.unbinding.reason(), MessageIcon::Exclamation);
    return Unbound{.status = reading.unbinding.reason()};
  }
  applyToScripts(reading.unbinding.value().scripts, autoexec, config);
  return Unbound{
      .status = std::string(key) + " unbound " + whereText(reading.unbinding.value().scripts),
      .unused = std::move(reading.unusedAfter)};
}

AliasesToRemove askAboutUnusedAliases(const Unbound& unbound, Interaction& dialogs) {
  AliasesToRemove chosen{.status = unbound.status};
  for (const console::UnusedAlias& alias : unbound.unused) {
    const std::string from = scriptsText(alias.definedIn);
    if (dialogs.prompt("The alias " + alias.name + " is run by nothing else now. Remove it from " +
                       from + " too?") == PromptAnswer::Yes) {
      chosen.names.push_back(alias.name);
      chosen.status += "; alias " + alias.name + " removed from " + from;
    }
  }
  return chosen;
}

}  // namespace vornix
