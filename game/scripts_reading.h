#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/console.h"

// One reading of the player's two scripts as the game reads them, shared by every table made of
// them: on a large script the reading is what costs, so the key map and the script check take the
// same one.
namespace vornix::console {

enum class Script : std::uint8_t { Autoexec, Config };
// In the order the tables list them.
inline constexpr std::array kScripts = {Script::Autoexec, Script::Config};

// "autoexec.cfg" or "config.cfg".
std::string_view scriptName(Script script);

// A command at the top of a script that the game reads otherwise than it looks.
struct FlawedCommand {
  std::size_t line = 1;
  std::size_t cutLength = 0;        // in characters, when the game cuts the command; else 0
  std::size_t lostTokenLength = 0;  // the word the game drops with the rest; 0: none
  std::string_view longAliasName;   // an alias name the game refuses for its length
  bool quoteUnterminated = false;
};

// A definition as console::definitions() gives it, kept small: a large script has a great many.
// Its name and body lie in the script's text; ScriptsReading gives them.
struct ScriptDefinition {
  std::size_t line = 1;
  std::size_t nameAt = 0;
  std::size_t bodyAt = 0;
  std::string_view key;  // a bind's key as keySpellingOf spells it; empty when it names no key
  // A token is cut with its command, at kMaxCommandLength characters of four bytes at most.
  std::uint16_t nameLength = 0;
  std::uint16_t bodyLength = 0;
  Kind kind = Kind::Other;
  bool nested = false;
};

// A command of one word in what a bind runs: it runs a command or an alias.
struct BindRun {
  std::size_t bind = 0;  // the definition's index in its script
  std::string_view word;
};

static_assert(kMaxCommandLength * 4 <= UINT16_MAX);

class ScriptsReading {
 public:
  // What it hands out views the texts: it must outlive neither them nor a change of them.
  ScriptsReading(std::string_view autoexec, std::string_view config);

  // In the order the game meets them, each nested one right after the command that holds it.
  [[nodiscard]] std::span<const ScriptDefinition> definitions(Script script) const {
    return part(script).definitions;
  }
  [[nodiscard]] std::string_view name(Script script, const ScriptDefinition& definition) const {
    return part(script).text.substr(definition.nameAt, definition.nameLength);
  }
  [[nodiscard]] std::string_view body(Script script, const ScriptDefinition& definition) const {
    return part(script).text.substr(definition.bodyAt, definition.bodyLength);
  }
  // By line.
  [[nodiscard]] std::span<const FlawedCommand> flawedCommands(Script script) const {
    return part(script).flawedCommands;
  }
  // By bind, each bind's in the order of its text.
  [[nodiscard]] std::span<const BindRun> runs(Script script) const { return part(script).runs; }
  // The files that the script runs with exec at its top, in its order: they may define what the
  // script does not.
  [[nodiscard]] std::span<const std::string_view> executed(Script script) const {
    return part(script).executed;
  }

 private:
  struct Part {
    std::string_view text;
    std::vector<ScriptDefinition> definitions;
    std::vector<FlawedCommand> flawedCommands;
    std::vector<BindRun> runs;
    std::vector<std::string_view> executed;
  };

  [[nodiscard]] const Part& part(Script script) const {
    return parts_[static_cast<std::size_t>(script)];
  }
  static Part read(std::string_view text);
  static void readDefinition(Command& command, bool nested, Part& part);
  static void noteFlaws(const Command& command, Part& part);

  std::array<Part, 2> parts_;
};

}  // namespace vornix::console
