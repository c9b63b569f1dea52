/*
 * Finds the top-level binds of one key in autoexec.cfg and config.cfg and turns them into text
 * edits. On the way it collects the first word of every command those binds ran. It also tells
 * which named aliases nothing runs any more, and builds the edits that delete their definitions.
 * removalWhere is the shared path: it reads a script's top-level commands, keeps those a predicate
 * picks and hands their offsets to removalOf. runsAlias walks bodies recursively, so a run at any
 * depth counts.
 */
#include "game/key_unbind.h"

#include <algorithm>
#include <optional>

#include "game/bound_key.h"
#include "game/command_removal.h"
#include "game/console.h"
#include "game/game_names.h"

namespace vornix::console {
namespace {

// Compares ignoring case, so the spelling seen first is the one kept: adding "Jump" after "jump"
// changes nothing.
void addOnce(std::vector<std::string>& words, std::string word) {
  if (std::none_of(words.begin(), words.end(),
                   [&word](const std::string& known) { return equalsIgnoringCase(known, word); })) {
    words.push_back(std::move(word));
  }
}

// The first word of each command the bind runs: on a press, and for a held `+x` its `-x` too.
void addCommandsRun(std::string_view body, std::vector<std::string>& words) {
  CommandReader reader(body);
  Command command;
  while (reader.next(command)) {
    // Empty commands and commands of a kind other than Other, such as alias definitions and binds,
    // have no command word of their own to add.
    if (command.tokens.empty() || kindOf(command) != Kind::Other) {
      continue;
    }
    const std::string_view word = command.tokens.front().text;
    addOnce(words, std::string(word));
    // A held command is paired with its release: "+attack" adds "+attack" and then "-attack". A
    // lone "+" has no name after it, which is why the size must exceed 1.
    if (word.size() > 1 && word.front() == '+') {
      addOnce(words, "-" + std::string(word.substr(1)));
    }
  }
}

// Whether a command of the text runs the alias: at any depth, but not inside the alias's own
// definition. The commands a bind runs on a press run a held `-x` too when they run `+x`.
bool runsAlias(std::string_view text, Intake intake, std::string_view name, bool press) {
  // Depth 1 is for the text itself; each body found below it is read whole by the recursive call.
  CommandReader reader(text, 1, intake);
  Command command;
  while (reader.next(command)) {
    const Kind kind = kindOf(command);
    if (kind == Kind::Other && !command.tokens.empty()) {
      const std::string_view word = command.tokens.front().text;
      // Either a direct match by name or, only on a press, `+x` standing for a run of `-x`. With
      // name "-duck", a bind body "+duck" counts and a top-level "+duck" does not. The equal sizes
      // make the rest of the two words line up.
      if (equalsIgnoringCase(word, name) ||
          (press && name.size() > 1 && name.front() == '-' && word.size() == name.size() &&
           word.front() == '+' && equalsIgnoringCase(word.substr(1), name.substr(1)))) {
        return true;
      }
    }
    // The alias's own body is not searched, so `alias loop "loop"` alone does not keep loop in
    // use; the bodies of other aliases and of binds are searched.
    const bool ownDefinition = kind == Kind::Alias && command.tokens.size() >= 2 &&
                               equalsIgnoringCase(command.tokens[1].text, name);
    const auto body = bodyOf(command);
    // What a bind runs is a press, so the recursive call gets press true only for Bind commands.
    if (body && !ownDefinition && runsAlias(*body, Intake::Whole, name, kind == Kind::Bind)) {
      return true;
    }
  }
  return false;
}

// True for an alias definition whose name, its second token, equals any of the names ignoring
// case; a definition with no name token is never picked.
bool definesAny(const Command& command, std::span<const std::string> names) {
  return kindOf(command) == Kind::Alias && command.tokens.size() >= 2 &&
         std::any_of(names.begin(), names.end(), [&command](const std::string& name) {
           return equalsIgnoringCase(command.tokens[1].text, name);
         });
}

// The commands at the top of the text that `takes` picks, and their removal.
template <typename Takes>
ScriptEdits removalWhere(std::string_view text, Takes takes) {
  ScriptEdits removal;
  std::vector<std::size_t> offsets;
  CommandReader reader(text, 1, intakeOf(text));
  Command command;
  while (reader.next(command)) {
    // takes is called once per top-level command, in reading order, so a predicate with side
    // effects, like unbindingOf's, sees each command once.
    if (takes(command)) {
      offsets.push_back(command.offset);
      // Only the last line is compared: as long as a line's commands come together, that line is
      // added once.
      if (removal.lines.empty() || removal.lines.back() != command.line) {
        removal.lines.push_back(command.line);
      }
    }
  }
  removal.edits = removalOf(text, offsets);
  return removal;
}

}  // namespace

Result<Unbinding> unbindingOf(std::string_view autoexec, std::string_view config,
                              std::string_view key) {
  // An unknown key name fails before either script is read.
  const std::optional<std::string_view> spelling = keySpellingOf(key);
  if (!spelling) {
    return Result<Unbinding>::failure(std::string(key) + " names no key of the game");
  }
  // A bind of the key inside an alias or inside another key's command refuses the whole unbinding,
  // with the refusal's own words.
  if (auto refusal = nestedBindRefusal(autoexec, config, *spelling, key)) {
    return Result<Unbinding>::failure(std::move(*refusal));
  }
  Unbinding unbinding;
  for (const Script script : kScripts) {
    const std::string_view text = script == Script::Autoexec ? autoexec : config;
    unbinding.scripts[static_cast<std::size_t>(script)] =
        removalWhere(text, [&](const Command& command) {
          if (!bindsTheKeyToRun(command, *spelling)) {
            return false;
          }
          // The tokens from the third on are what the key runs; their command words collect across
          // both scripts, each once.
          addCommandsRun(joinedTokens(command, 2), unbinding.commandsRun);
          return true;
        });
  }
  // No edits in either script means no top-level bind of the key was found.
  if (std::all_of(unbinding.scripts.begin(), unbinding.scripts.end(),
                  [](const ScriptEdits& edits) { return edits.edits.empty(); })) {
    return Result<Unbinding>::failure(std::string(key) + " is bound in neither script");
  }
  return Result<Unbinding>::success(std::move(unbinding));
}

std::vector<UnusedAlias> unusedAliases(std::string_view autoexec, std::string_view config,
                                       std::span<const std::string> names) {
  std::vector<UnusedAlias> unused;
  for (const std::string& name : names) {
    UnusedAlias alias{.name = name};
    bool run = false;
    for (const Script script : kScripts) {
      const std::string_view text = script == Script::Autoexec ? autoexec : config;
      CommandReader reader(text, 1, intakeOf(text));
      Command command;
      while (reader.next(command)) {
        // Only the first top-level definition in a script matters here, so each script appears in
        // definedIn at most once.
        if (definesAny(command, std::span(&name, 1))) {
          alias.definedIn.push_back(script);
          break;
        }
      }
      // Press is false at the top of a script: a line running `+x` there does not count as a run
      // of `-x`.
      run = run || runsAlias(text, intakeOf(text), name, false);
    }
    // An alias that something still runs, or that no script defines at its top, is left out.
    if (!run && !alias.definedIn.empty()) {
      unused.push_back(std::move(alias));
    }
  }
  return unused;
}

EditsOfScripts aliasRemoval(std::string_view autoexec, std::string_view config,
                            std::span<const std::string> names) {
  const auto definitions = [names](const Command& command) { return definesAny(command, names); };
  // One predicate serves both scripts; the array holds autoexec.cfg's edits first, then
  // config.cfg's.
  return {removalWhere(autoexec, definitions), removalWhere(config, definitions)};
}

}  // namespace vornix::console
