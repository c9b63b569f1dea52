#include "composer/unbind.h"

#include <cstddef>

#include "game/key_unbind.h"
#include "game/scripts_reading.h"

namespace vornix {
namespace {

using console::EditsOfScripts;
using console::Script;
using console::scriptName;

ScriptDocument& documentOf(Script script, ScriptDocument& autoexec, ScriptDocument& config) {
  return script == Script::Autoexec ? autoexec : config;
}

// "line 3", "lines 3 and 7", "lines 3, 5 and 7".
std::string linesText(const std::vector<std::size_t>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += i + 1 == lines.size() ? " and " : ", ";
    }
    text += std::to_string(lines[i]);
  }
  return text;
}

// "in config.cfg line 3", or for both: "in both scripts (autoexec.cfg line 2, config.cfg line 3):
// one undo step in each".
std::string whereText(const EditsOfScripts& scripts) {
  std::vector<std::string> places;
  for (const Script script : console::kScripts) {
    const auto& lines = scripts[static_cast<std::size_t>(script)].lines;
    if (!lines.empty()) {
      places.push_back(std::string(scriptName(script)) + " " + linesText(lines));
    }
  }
  if (places.size() == 1) {
    return "in " + places.front();
  }
  return "in both scripts (" + places.front() + ", " + places.back() + "): one undo step in each";
}

// One change in each script the edits touch.
void apply(const EditsOfScripts& scripts, ScriptDocument& autoexec, ScriptDocument& config) {
  for (const Script script : console::kScripts) {
    documentOf(script, autoexec, config).change(scripts[static_cast<std::size_t>(script)].edits);
  }
}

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
  apply(taken.scripts, autoexec, config);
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
    apply(console::aliasRemoval(autoexec.text(), config.text(), removed), autoexec, config);
  }
  return status;
}

}  // namespace vornix
