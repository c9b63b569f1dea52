#include "game/scripts_reading.h"

#include <algorithm>
#include <optional>

#include "game/definitions.h"
#include "game/game_names.h"

namespace vornix::console {

std::string_view scriptName(Script script) {
  return script == Script::Autoexec ? "autoexec.cfg" : "config.cfg";
}

ScriptsReading::ScriptsReading(std::string_view autoexec, std::string_view config)
    : parts_{read(autoexec), read(config)} {}

ScriptsReading::Part ScriptsReading::read(std::string_view text) {
  Part part{text, {}, {}, {}, {}};
  CommandReader reader(text);
  Command command;
  while (reader.next(command)) {
    noteFlaws(command, part);
    if (command.tokens.size() >= 2 && equalsIgnoringCase(command.tokens.front().text, "exec")) {
      part.executed.push_back(command.tokens[1].text);
    }
    readDefinition(command, false, part);
  }
  // A bind's runs come in the order of its text, with those of binds nested in it among them.
  std::stable_sort(part.runs.begin(), part.runs.end(),
                   [](const BindRun& a, const BindRun& b) { return a.bind < b.bind; });
  return part;
}

// `command` is scratch for every level at once: each level is done with it before it reads a
// body.
void ScriptsReading::readDefinition(Command& command, bool nested, Part& part) {
  const std::optional<Definition> definition = definitionIn(command, nested);
  if (!definition) {
    return;
  }
  const std::size_t index = part.definitions.size();
  const bool bind = definition->kind == Kind::Bind;
  const auto at = [&part](std::string_view token) {
    return static_cast<std::size_t>(token.data() - part.text.data());
  };
  part.definitions.push_back(ScriptDefinition{
      definition->line, at(definition->name), definition->body.empty() ? 0 : at(definition->body),
      bind ? keySpellingOf(definition->name).value_or(std::string_view()) : std::string_view(),
      static_cast<std::uint16_t>(definition->name.size()),
      static_cast<std::uint16_t>(definition->body.size()), definition->kind, nested});
  CommandReader body(definition->body, definition->line);
  while (body.next(command)) {
    if (bind && command.tokens.size() == 1) {
      part.runs.push_back(BindRun{index, command.tokens.front().text});
    }
    readDefinition(command, true, part);
  }
}

void ScriptsReading::noteFlaws(const Command& command, Part& part) {
  FlawedCommand flawed{command.line,
                       command.isCut() ? command.length : 0,
                       command.lostTokenLength,
                       {},
                       command.quoteUnterminated};
  if (kindOf(command) == Kind::Alias && command.tokens.size() >= 2 &&
      lengthOf(command.tokens[1].text) > kMaxAliasNameLength) {
    flawed.longAliasName = command.tokens[1].text;
  }
  if (flawed.cutLength > 0 || flawed.lostTokenLength > 0 || !flawed.longAliasName.empty() ||
      flawed.quoteUnterminated) {
    part.flawedCommands.push_back(flawed);
  }
}

}  // namespace vornix::console
