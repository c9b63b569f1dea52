/*
 * Finds where the player's autoexec and config scripts bind a key, telling a bind at a script's
 * top from one nested inside an alias or inside another bind's command. A nested bind is found by
 * reading the alias's or bind's body again as a script of its own, and doing the same to any body
 * inside it. firstAnswerAtTop walks the top-level commands of both scripts and stops at the first
 * answer that a caller's question gives. nestedBindRefusal asks it for the first alias or bind
 * whose body binds the key, and words that as a message for the player.
 */
#include "game/bound_key.h"

#include <algorithm>

#include "game/game_names.h"
#include "game/scripts_reading.h"

namespace vornix::console {

// At least three tokens are required, so `bind KEY` alone never counts; the key token is compared
// in the spelling keySpellingOf gives it, so `key` must already be spelt that way.
bool bindsTheKey(const Command& command, std::string_view key) {
  return kindOf(command) == Kind::Bind && command.tokens.size() >= 3 &&
         keySpellingOf(command.tokens[1].text) == key;
}

bool bindsTheKeyToRun(const Command& command, std::string_view key) {
  if (!bindsTheKey(command, key)) {
    return false;
  }
  const std::string body = joinedTokens(command, 2);
  // A body of blanks only, or an empty quoted string, gives true from all_of and so counts as
  // freeing the key.
  return !std::all_of(body.begin(), body.end(), isBlank);
}

std::optional<std::string> bodyOf(const Command& command) {
  const Kind kind = kindOf(command);
  if ((kind != Kind::Alias && kind != Kind::Bind) || command.tokens.size() < 3) {
    return std::nullopt;
  }
  return joinedTokens(command, 2);
}

bool bindsKeyWithin(std::string_view body, std::string_view key) {
  CommandReader reader(body);
  Command command;
  while (reader.next(command)) {
    if (bindsTheKey(command, key)) {
      return true;
    }
    // The body is read as a fresh script, so a bind inside an alias inside another bind is still
    // found.
    if (const auto inner = bodyOf(command); inner && bindsKeyWithin(*inner, key)) {
      return true;
    }
  }
  return false;
}

std::optional<std::string> firstAnswerAtTop(
    std::string_view autoexec, std::string_view config,
    const std::function<std::optional<std::string>(Script, const Command&)>& ask) {
  for (const Script script : kScripts) {
    const std::string_view text = script == Script::Autoexec ? autoexec : config;
    // Lines are counted from 1, and each script gets the intake that its own text calls for.
    CommandReader reader(text, 1, intakeOf(text));
    Command command;
    while (reader.next(command)) {
      if (auto answer = ask(script, command)) {
        return answer;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> nestedBindRefusal(std::string_view autoexec, std::string_view config,
                                             std::string_view key, std::string_view named) {
  return firstAnswerAtTop(
      autoexec, config,
      [key, named](Script script, const Command& command) -> std::optional<std::string> {
        const auto body = bodyOf(command);
        if (!body || !bindsKeyWithin(*body, key)) {
          return std::nullopt;
        }
        // tokens[1] exists here, because bodyOf gives a body only for commands of three tokens or
        // more.
        const std::string holder(command.tokens[1].text);
        const std::string where =
            kindOf(command) == Kind::Alias ? "the alias " + holder : "what " + holder + " runs";
        return std::string(named) + " is bound inside " + where + " in " +
               std::string(scriptName(script)) + ": change it in the pane";
      });
}

}  // namespace vornix::console
