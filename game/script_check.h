#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/scripts_reading.h"

// The lines of the two scripts that the game reads differently from what they look like.
namespace vornix::console {

enum class Flaw : std::uint8_t {
  QuoteUnterminated,
  CommandCut,
  TokenLost,
  AliasNameTooLong,
  AliasNamedLikeCommand,
  NoKey,
  RunsNoAlias,
  AliasDefinedAgain,
  KeyBoundAgain,
  AliasInBothScripts,
  KeyInBothScripts,
};

// Kept small, as a large script has a great many: what it is about is in the reading, and its
// message is written only when it is shown.
struct Finding {
  std::size_t line = 1;
  // The flawed command or the definition it is about, by its index in the script.
  std::size_t subject = 0;
  // A bind's run, in the script; or the definition that wins over the subject, in the script
  // when it is defined again there, in the other script when it is defined in both.
  std::size_t other = 0;
  Script script = Script::Autoexec;
  Flaw flaw = Flaw::QuoteUnterminated;
};

// Every finding, autoexec.cfg's first, each script's by line.
[[nodiscard]] std::vector<Finding> checkScripts(const ScriptsReading& reading);

// What the game does with the line, for a person.
[[nodiscard]] std::string messageOf(const Finding& finding, const ScriptsReading& reading);

}  // namespace vornix::console
