#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/console.h"
#include "game/definitions.h"

// One reading of the player's two scripts as the game reads them, shared by every table made of
// them: on a large script the reading is what costs, so the key map and the script check take the
// same one.
namespace vornix::console {

enum class Script : std::uint8_t { Autoexec, Config };
// In the order the tables list them.
inline constexpr std::array kScripts = {Script::Autoexec, Script::Config};

// "autoexec.cfg" or "config.cfg".
std::string_view scriptName(Script script);

// A command at the top of a script that the game reads otherwise than it looks, or the place
// where the game stops reading the script.
struct FlawedCommand {
  std::size_t line = 1;
  std::size_t cutLength = 0;         // in characters, when the game cuts the command; else 0
  std::size_t lostTokenLength = 0;   // the word the game drops with the rest; 0: none
  std::string_view longAliasName{};  // an alias name the game refuses for its length
  std::string_view settingName{};    // an alias name the game refuses as a setting's
  std::string_view tailWord{};       // what the rest of a cut command runs, on its own
  std::string_view runEarly{};       // an alias run at load before the script defines it
  std::size_t definedOnLine = 0;     // where it defines it
  bool quoteUnterminated = false;
  bool nul = false;         // a NUL byte, where the game stops reading
  bool brokenLine = false;  // a line that a TAB or a character beyond ASCII breaks in two
  // Where it starts in the script's text: the command's first word, the NUL, the broken line.
  std::size_t offset = 0;
};

// A definition as console::definitions() gives it. Its name and body lie in the script's text,
// or in a body the reading joined from several words.
struct ScriptDefinition {
  std::size_t line = 1;
  std::string_view name;
  std::string_view body;
  std::string_view key;  // a bind's key as keySpellingOf spells it; empty when it names no key
  Kind kind = Kind::Other;
  bool nested = false;
  // A bind at the top that a later unbind, unbindall or empty bind of its script undoes, or an
  // empty bind itself: at load, the key runs nothing of it.
  bool freed = false;
};

// A command of one word in what a bind runs: it runs a command or an alias.
struct BindRun {
  std::size_t bind = 0;  // the definition's index in its script
  std::string_view word;
};

class ScriptsReading {
 public:
  // What it hands out views the texts: it must outlive neither them nor a change of them.
  ScriptsReading(std::string_view autoexec, std::string_view config);

  // In the order the game meets them, each nested one right after the command that holds it.
  [[nodiscard]] std::span<const ScriptDefinition> definitions(Script script) const {
    return part(script).definitions;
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
    std::vector<ScriptDefinition> definitions;
    std::vector<FlawedCommand> flawedCommands;
    std::vector<BindRun> runs;
    std::vector<std::string_view> executed;
    JoinedBodies joined;
  };
  class PartReader;

  [[nodiscard]] const Part& part(Script script) const {
    return parts_[static_cast<std::size_t>(script)];
  }
  static Part read(std::string_view text);

  std::array<Part, 2> parts_;
};

}  // namespace vornix::console
