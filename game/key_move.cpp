/*
 * Moves every top-level bind of one key to another key by rewriting only the key word inside each
 * bind. movingOf first checks that both names are keys of the game. It then refuses a source key
 * bound inside an alias or another key's command, and a target key bound anywhere. After that it
 * runs movedIn over each script. The result holds autoexec.cfg's edits at index 0 and config.cfg's
 * at index 1.
 */
#include "game/key_move.h"

#include <optional>
#include <string>
#include <utility>

#include "game/bound_key.h"
#include "game/console.h"
#include "game/game_names.h"
#include "game/scripts_reading.h"

namespace vornix::console {
namespace {

// Where a script binds the key first, at its top or inside what a command there runs.
std::optional<std::string> firstBindOf(std::string_view autoexec, std::string_view config,
                                       std::string_view key) {
  // Takes the first command whose own bind, or whose body, binds the key, and names its script and
  // line.
  return firstAnswerAtTop(
      autoexec, config, [key](Script script, const Command& command) -> std::optional<std::string> {
        const auto body = bodyOf(command);
        if (bindsTheKeyToRun(command, key) || (body && bindsKeyWithin(*body, key))) {
          return std::string(scriptName(script)) + " line " + std::to_string(command.line);
        }
        return std::nullopt;
      });
}

// A word written without quotes where another was: blanks keep it a word of its own, as a word
// such as `(` needs none beside it.
std::string unquotedWord(std::string_view text, const Token& word, std::string_view key) {
  const std::size_t end = word.offset + word.text.size();
  // Pads a side where the neighbour would otherwise join the new word. e.g. replacing "(" in "bind
  // (+jump" with f: the next byte '+' is none of the separators, so f gets a trailing blank and
  // reads "f +jump".
  const bool blankBefore = word.offset == 0 || isBlank(text[word.offset - 1]);
  const bool blankAfter = end == text.size() || isBlank(text[end]) || text[end] == ';' ||
                          text[end] == '"' || isSingleCharacterToken(text[end]);
  return (blankBefore ? "" : " ") + std::string(key) + (blankAfter ? "" : " ");
}

ScriptEdits movedIn(std::string_view text, std::string_view from, std::string_view to) {
  ScriptEdits moved;
  CommandReader reader(text, 1, intakeOf(text));
  Command command;
  while (reader.next(command)) {
    if (!bindsTheKeyToRun(command, from)) {
      continue;
    }
    // The second word is the key that bindsTheKeyToRun matched.
    const Token& word = command.tokens[1];
    moved.edits.push_back(
        TextEdit{.at = word.offset,
                 .removed = word.text.size(),
                 .inserted = word.quoted ? std::string(to) : unquotedWord(text, word, to)});
    // Several binds on one line record that line once, since the reader yields the lines in order.
    if (moved.lines.empty() || moved.lines.back() != command.line) {
      moved.lines.push_back(command.line);
    }
  }
  return moved;
}

}  // namespace

Result<EditsOfScripts> movingOf(std::string_view autoexec, std::string_view config,
                                std::string_view from, std::string_view to) {
  const std::optional<std::string_view> fromKey = keySpellingOf(from);
  const std::optional<std::string_view> toKey = keySpellingOf(to);
  // from is checked first, so when both names are wrong only from is reported.
  for (const auto& [key, named] : {std::pair{fromKey, from}, std::pair{toKey, to}}) {
    if (!key) {
      return Result<EditsOfScripts>::failure(std::string(named) + " names no key of the game");
    }
  }
  if (auto refusal = nestedBindRefusal(autoexec, config, *fromKey, from)) {
    return Result<EditsOfScripts>::failure(std::move(*refusal));
  }
  if (const auto bound = firstBindOf(autoexec, config, *toKey)) {
    return Result<EditsOfScripts>::failure(std::string(to) + " is already bound in " + *bound);
  }
  EditsOfScripts moving = {movedIn(autoexec, *fromKey, *toKey), movedIn(config, *fromKey, *toKey)};
  // No edit in either script means no top-level bind of from runs anything.
  if (moving[0].edits.empty() && moving[1].edits.empty()) {
    return Result<EditsOfScripts>::failure(std::string(from) + " is bound in neither script");
  }
  return Result<EditsOfScripts>::success(std::move(moving));
}

}  // namespace vornix::console
