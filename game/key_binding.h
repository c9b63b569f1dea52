#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/console.h"
#include "game/key_unbind.h"
#include "game/scripts_reading.h"

// A key's binding as the program can load it back and write it again in place: the key's one bind
// at the top of the scripts, and what it runs, itself or through an alias that nothing else runs.
namespace vornix::console {

// A command at the top of a script: where it starts as the game reads it, and its words, from the
// first to the end of the last, quotes included, so that what surrounds them stays as written.
struct CommandPlace {
  Script script = Script::Config;
  std::size_t line = 1;
  std::size_t start = 0;  // Command::offset
  std::size_t wordsBegin = 0;
  std::size_t wordsEnd = 0;
};

struct KeyBinding {
  std::string key;  // as keySpellingOf spells it
  CommandPlace bind{};
  std::string aliasName{};  // empty: the bind runs its commands itself
  std::optional<CommandPlace> aliasDefinition{};
  // What the bind or its alias runs, each command as comparedWords gives it.
  std::vector<std::string> commands{};
};

struct BindingOfKey {
  std::optional<KeyBinding> binding{};
  // Why there is none, for the player: "F5 runs a toggle alias: edit it in the pane".
  std::string refusal{};
  std::optional<CommandPlace> shown{};  // the bind to show beside the refusal
};

// The binding of the key, `named` as the player named it. Refused when the scripts bind the key
// more than once, inside an alias or another key's command, or not at all; when it holds while the
// key is down, toggles, or loops; and when its alias runs from anywhere else, as a change of it
// would change that too.
[[nodiscard]] BindingOfKey bindingOf(std::string_view autoexec, std::string_view config,
                                     std::string_view named);

// A command's words as two spellings of the same command share them: command and argument words
// in lower case and single blanks between, but the text of say and say_team as it stands, since
// the game sends it so.
[[nodiscard]] std::string comparedWords(const Command& command);

// Each command of a body, or of a fragment the composer writes, as comparedWords gives it.
[[nodiscard]] std::vector<std::string> comparedCommands(std::string_view body);

// The edits that write the binding anew: `bindLine` over its bind; `aliasLine` over its alias's
// definition, or at the top of autoexec.cfg where it had none. Without `aliasLine`, the alias it
// had goes. The lines are written without the blanks after their last word, so that the bytes
// around each command stay as they were.
[[nodiscard]] EditsOfScripts replacementOf(std::string_view autoexec, std::string_view config,
                                           const KeyBinding& binding, std::string_view aliasLine,
                                           std::string_view bindLine);

}  // namespace vornix::console
