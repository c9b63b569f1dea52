/*
 * Loads one key's binding from the two script texts and writes it back as text edits. bindingOf
 * finds the key's single top-level bind and, when that bind runs nothing but one alias, that
 * alias's top-level definition. It refuses, in words for the player, whenever a rewrite could
 * change more than this key. replacementOf takes the KeyBinding that bindingOf returned, together
 * with new alias and bind lines, and turns them into edits for each script. Its CommandPlace
 * offsets index the texts given to bindingOf, so replacementOf must get those same texts.
 * comparedWords is the normal form used to decide whether a command already reads as the new line.
 */
#include "game/key_binding.h"

#include <algorithm>
#include <array>

#include "game/bound_key.h"
#include "game/command_removal.h"
#include "game/game_names.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "text/text_edit.h"

namespace vornix::console {
namespace {

// Appended only to refusals that also pass the bind to show, so the player can change it by hand.
constexpr std::string_view kEditInPane = ": edit it in the pane";

// Script::Autoexec selects autoexec; every other value selects config.
std::string_view textOf(Script script, std::string_view autoexec, std::string_view config) {
  return script == Script::Autoexec ? autoexec : config;
}

// A quoted word's quotes belong to it: the closing one only where the word has one.
CommandPlace placeOf(Script script, std::string_view text, const Command& command) {
  const Token& first = command.tokens.front();
  const Token& last = command.tokens.back();
  // One past the last word; e.g. a quoted last word "+jump" whose text starts at 10 gives 15, and
  // a closing quote at 15 makes it 16.
  std::size_t end = last.offset + last.text.size();
  if (last.quoted && end < text.size() && text[end] == '"') {
    ++end;
  }
  // wordsBegin steps back over the opening quote of a quoted first word.
  return CommandPlace{.script = script,
                      .line = command.line,
                      .start = command.offset,
                      .wordsBegin = first.offset - (first.quoted ? 1 : 0),
                      .wordsEnd = end};
}

// The last command at the top of either script that `takes`, autoexec.cfg's before config.cfg's:
// the one in force once both have run.
template <typename Takes>
std::optional<CommandPlace> lastAtTop(std::string_view autoexec, std::string_view config,
                                      Takes takes) {
  // Overwritten on each match, so the last match wins, and any match in config.cfg beats one in
  // autoexec.cfg.
  std::optional<CommandPlace> found;
  for (const Script script : kScripts) {
    const std::string_view text = textOf(script, autoexec, config);
    CommandReader reader(text, 1, intakeOf(text));
    Command command;
    while (reader.next(command)) {
      if (takes(command)) {
        found = placeOf(script, text, command);
      }
    }
  }
  return found;
}

// The one alias a body runs, when it runs nothing else.
std::optional<std::string> soleWordOf(std::string_view body) {
  // "buyak" gives buyak; an empty body, "+jump; wait" or "bind x y" gives nothing, since these
  // hold either no command, two commands, or more than one word.
  CommandReader reader(body);
  Command command;
  if (!reader.next(command) || command.tokens.size() != 1) {
    return std::nullopt;
  }
  std::string word(command.tokens.front().text);
  return reader.next(command) ? std::nullopt : std::optional(std::move(word));
}

// What the player is told of a play the window cannot write, if it is one.
std::optional<std::string_view> unwritablePlay(const KeyPlay& play) {
  // Checked in this order, so a bind that both loops and is held is reported as looping.
  if (play.loops) {
    return "an alias that runs itself";
  }
  if (play.held) {
    return "a command held while the key is down";
  }
  if (play.presses.size() > 1) {
    return "a toggle alias";
  }
  return std::nullopt;
}

BindingOfKey refused(std::string text, std::optional<CommandPlace> shown = std::nullopt) {
  return BindingOfKey{.refusal = std::move(text), .shown = shown};
}

// Whether anything but the bind runs the alias: the scripts without that bind still run it.
bool runElsewhere(std::string_view autoexec, std::string_view config, const CommandPlace& bind,
                  const std::string& alias) {
  // Copies both scripts, cuts the bind from its own script by its start offset, and then asks
  // unusedAliases about the alias. An empty answer means something still runs the alias without
  // that bind.
  std::array<std::string, 2> without{std::string(autoexec), std::string(config)};
  std::string& text = without.at(static_cast<std::size_t>(bind.script));
  const std::array starts{bind.start};
  text = editedText(text, removalOf(text, starts));
  return unusedAliases(without[0], without[1], std::span(&alias, 1)).empty();
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && isBlank(line.back())) {
    line.remove_suffix(1);
  }
  return line;
}

// An alias's or a bind's words compare by its name or key and by each command of its body.
std::string wordsOfEach(std::string_view text) {
  // A command with a body becomes its folded head and name followed by its body's words in braces,
  // recursively; any other command becomes comparedWords. Each item ends in ';', so "a;b" and "ab"
  // never compare equal.
  std::string words;
  CommandReader reader(text);
  Command command;
  while (reader.next(command)) {
    const auto body = bodyOf(command);
    words += body ? foldedName(std::string(command.tokens[0].text) + " " +
                               std::string(command.tokens[1].text)) +
                        " {" + wordsOfEach(*body) + "}"
                  : comparedWords(command);
    words += ";";
  }
  return words;
}

// A command that already reads as the line, in another spelling, stays as the player wrote it.
std::vector<TextEdit> over(std::string_view text, const CommandPlace& place,
                           std::string_view line) {
  // Equal words mean no edit, so a command that differs only in case, blanks or quoting keeps its
  // bytes. Otherwise the words from wordsBegin to wordsEnd are replaced, and what lies outside
  // them stays.
  const std::string_view written = text.substr(place.wordsBegin, place.wordsEnd - place.wordsBegin);
  if (wordsOfEach(written) == wordsOfEach(line)) {
    return {};
  }
  return {TextEdit{.at = place.wordsBegin,
                   .removed = written.size(),
                   .inserted = std::string(withoutTrailingBlanks(line))}};
}

void add(EditsOfScripts& scripts, Script script, std::vector<TextEdit> edits, std::size_t line) {
  // An empty edit list leaves the script out entirely, so it records no line.
  if (edits.empty()) {
    return;
  }
  ScriptEdits& edited = scripts.at(static_cast<std::size_t>(script));
  edited.edits.insert(edited.edits.end(), std::make_move_iterator(edits.begin()),
                      std::make_move_iterator(edits.end()));
  // One line per call; duplicates are removed in replacementOf.
  edited.lines.push_back(line);
}

}  // namespace

std::string comparedWords(const Command& command) {
  const std::string head = foldedName(command.tokens.front().text);
  // A say with no text falls through and is compared like any other command.
  if ((head == "say" || head == "say_team") && command.tokens.size() > 1) {
    // e.g. SAY "Hi There" gives say Hi There: the head is folded, but the text keeps its case and
    // has its outer quotes removed.
    return head + " " + saidBy(command);
  }
  return foldedName(joinedTokens(command, 0));
}

std::vector<std::string> comparedCommands(std::string_view body) {
  std::vector<std::string> commands;
  CommandReader reader(body);
  Command command;
  while (reader.next(command)) {
    commands.push_back(comparedWords(command));
  }
  return commands;
}

BindingOfKey bindingOf(std::string_view autoexec, std::string_view config, std::string_view named) {
  const std::optional<std::string_view> key = keySpellingOf(named);
  if (!key) {
    return refused(std::string(named) + " names no key of the game");
  }
  // Binds inside an alias or inside another key's command are refused before any use is looked up.
  if (auto nested = nestedBindRefusal(autoexec, config, *key, named)) {
    return refused(std::move(*nested));
  }
  const ScriptsReading reading(autoexec, config);
  const auto uses = keyUses(reading);
  const auto use = uses.find(std::string(*key));
  if (use == uses.end()) {
    return refused(std::string(named) + " is free");
  }
  const auto bind = lastAtTop(
      autoexec, config, [key](const Command& command) { return bindsTheKeyToRun(command, *key); });
  // With several bind sites, the one shown is the last at the top, which is the one in force.
  if (use->second.binds.size() > 1) {
    return refused(std::string(named) + " is bound more than once" + std::string(kEditInPane),
                   bind);
  }
  const BindSite& site = use->second.binds.front();
  const AliasesInForce aliases(reading);
  // The play is worked out with the aliases in force, so toggles, held commands and loops are
  // found through aliases too.
  if (const auto unwritable = unwritablePlay(playOf(site.command, aliases))) {
    return refused(
        std::string(named) + " runs " + std::string(*unwritable) + std::string(kEditInPane), bind);
  }
  KeyBinding binding{.key = std::string(*key), .bind = *bind};
  std::string body(site.command);
  // Only a body that is a single word naming a defined alias is followed; any other body is kept
  // as the bind's own commands.
  if (const auto word = soleWordOf(body); word && aliases.bodyOf(*word) != nullptr) {
    if (runElsewhere(autoexec, config, *bind, *word)) {
      return refused(std::string(named) + " runs the alias " + *word +
                         ", which runs from elsewhere too" + std::string(kEditInPane),
                     bind);
    }
    // The definition is matched case-insensitively among top-level alias commands. A definition
    // found only inside another command's body leaves it empty, and that case is refused below.
    binding.aliasDefinition = lastAtTop(autoexec, config, [&word](const Command& command) {
      return kindOf(command) == Kind::Alias && command.tokens.size() >= 2 &&
             equalsIgnoringCase(command.tokens[1].text, *word);
    });
    if (!binding.aliasDefinition) {
      return refused(std::string(named) + " runs the alias " + *word +
                         ", which only another command defines" + std::string(kEditInPane),
                     bind);
    }
    binding.aliasName = *word;
    // The body in force is the one compared, not the bind's word.
    body = std::string(*aliases.bodyOf(*word));
  }
  binding.commands = comparedCommands(body);
  return BindingOfKey{.binding = std::move(binding)};
}

EditsOfScripts replacementOf(std::string_view autoexec, std::string_view config,
                             const KeyBinding& binding, std::string_view aliasLine,
                             std::string_view bindLine) {
  EditsOfScripts scripts;
  // The bind is always passed through over, which gives no edit when the new line reads the same.
  add(scripts, binding.bind.script,
      over(textOf(binding.bind.script, autoexec, config), binding.bind, bindLine),
      binding.bind.line);
  if (const auto& alias = binding.aliasDefinition) {
    // An empty alias line removes the old definition.
    if (aliasLine.empty()) {
      const std::array starts{alias->start};
      add(scripts, alias->script, removalOf(textOf(alias->script, autoexec, config), starts),
          alias->line);
    } else {
      add(scripts, alias->script, over(textOf(alias->script, autoexec, config), *alias, aliasLine),
          alias->line);
    }
  } else if (!aliasLine.empty()) {
    add(scripts, Script::Autoexec,
        {TextEdit{.at = 0, .inserted = std::string(aliasLine) + "\r\n\r\n"}}, 1);
  }
  for (ScriptEdits& edited : scripts) {
    // Sorted by offset, since the alias and the bind can sit in the same script in either order.
    std::sort(edited.edits.begin(), edited.edits.end(),
              [](const TextEdit& a, const TextEdit& b) { return a.at < b.at; });
    std::sort(edited.lines.begin(), edited.lines.end());
    edited.lines.erase(std::unique(edited.lines.begin(), edited.lines.end()), edited.lines.end());
  }
  return scripts;
}

}  // namespace vornix::console
