#include "game/script_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "game/console.h"
#include "game/folded_names.h"
#include "game/game_names.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "game/vocabulary.h"

namespace vornix::console {
namespace {

// The order of the folded names as strings.
bool foldedLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(foldedCharacter(x)) <
           static_cast<unsigned char>(foldedCharacter(y));
  });
}

bool lineBefore(const Finding& a, const Finding& b) {
  return std::pair{a.script, a.line} < std::pair{b.script, b.line};
}

// Lists in the order of the lines, as one: where several have a line, the first list's come
// first.
std::vector<Finding> merged(std::span<const std::vector<Finding>> lists) {
  std::size_t total = 0;
  for (const auto& list : lists) {
    total += list.size();
  }
  std::vector<Finding> all;
  all.reserve(total);
  std::vector<std::size_t> next(lists.size(), 0);
  while (all.size() < total) {
    std::size_t from = lists.size();
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (next[i] < lists[i].size() &&
          (from == lists.size() || lineBefore(lists[i][next[i]], lists[from][next[from]]))) {
        from = i;
      }
    }
    all.push_back(lists[from][next[from]++]);
  }
  return all;
}

// The findings of each line in the order of the names they are about, as a table by name lists
// them. A stretch of one line is short: most lines define one name.
template <typename NameLess>
void orderEachLineByName(std::vector<Finding>& findings, NameLess nameLess) {
  for (auto first = findings.begin(); first != findings.end();) {
    const auto end = std::find_if(first + 1, findings.end(), [&first](const Finding& finding) {
      return lineBefore(*first, finding);
    });
    if (end - first > 1) {
      std::stable_sort(first, end, nameLess);
    }
    first = end;
  }
}

// A definition at the top of a script, with the number of the name or key it defines.
struct Site {
  std::size_t index;
  std::size_t name;
  Script script;
};

class Checker {
 public:
  // Looks each alias name up once: a large script has a great many.
  explicit Checker(const ScriptsReading& reading) : reading_(reading) {
    std::size_t aliasCount = 0;
    for (const Script script : kScripts) {
      const auto definitions = reading.definitions(script);
      aliasCount += static_cast<std::size_t>(
          std::count_if(definitions.begin(), definitions.end(),
                        [](const ScriptDefinition& d) { return d.kind == Kind::Alias; }));
    }
    aliases_.reserve(aliasCount);
    for (const Script script : kScripts) {
      const auto definitions = reading.definitions(script);
      for (std::size_t i = 0; i < definitions.size(); ++i) {
        const ScriptDefinition& d = definitions[i];
        if (d.kind == Kind::Alias) {
          noteAlias(script, i, d.name);
        } else if (d.kind == Kind::Bind && !d.key.empty() && !d.nested && !d.freed) {
          keySites_.push_back(Site{i, keys_.add(d.key), script});
        }
      }
    }
  }

  // Each kind of finding comes in the order of the lines; where several share a line, those of
  // its commands come first, then those of each definition in turn, then the repeated alias names
  // and then the repeated keys, each by name.
  std::vector<Finding> run() {
    std::array<std::vector<Finding>, 5> lists;
    auto& [commands, definitions, aliases, keys, plays] = lists;
    for (const Script script : kScripts) {
      checkCommands(script, commands);
      checkDefinitions(script, definitions);
    }
    plays = checkPlays();
    aliases = repeats(aliasSites_, aliases_.size(), Kind::Alias);
    orderEachLineByName(aliases, [this](const Finding& a, const Finding& b) {
      return foldedLess(definition(a).name, definition(b).name);
    });
    keys = repeats(keySites_, keys_.size(), Kind::Bind);
    orderEachLineByName(keys, [this](const Finding& a, const Finding& b) {
      return definition(a).key < definition(b).key;
    });
    return merged(lists);
  }

 private:
  void noteAlias(Script script, std::size_t index, std::string_view name) {
    const std::size_t known = aliases_.size();
    const std::size_t number = aliases_.add(name);
    if (number == known) {
      namedLikeCommand_.push_back(isCommandBeforeAliases(name));
    }
    if (namedLikeCommand_[number]) {
      commandNames_[static_cast<std::size_t>(script)].push_back(index);
    }
    if (!reading_.definitions(script)[index].nested) {
      aliasSites_.push_back(Site{index, number, script});
    }
  }

  [[nodiscard]] const ScriptDefinition& definition(const Finding& finding) const {
    return reading_.definitions(finding.script)[finding.subject];
  }

  // What the reading itself loses: quotes, lengths.
  void checkCommands(Script script, std::vector<Finding>& found) const {
    const auto commands = reading_.flawedCommands(script);
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const FlawedCommand& command = commands[i];
      const auto add = [&](Flaw flaw) { found.push_back({command.line, i, 0, script, flaw}); };
      if (command.quoteUnterminated) {
        add(Flaw::QuoteUnterminated);
      }
      if (command.cutLength > 0) {
        add(Flaw::CommandCut);
      }
      if (!command.tailWord.empty()) {
        add(Flaw::TailRuns);
      }
      if (command.lostTokenLength > 0) {
        add(Flaw::TokenLost);
      }
      if (!command.longAliasName.empty()) {
        add(Flaw::AliasNameTooLong);
      }
      if (!command.settingName.empty()) {
        add(Flaw::AliasNamedLikeSetting);
      }
      if (command.nul) {
        add(Flaw::ReadingEnds);
      }
      if (command.brokenLine) {
        add(Flaw::LineBroken);
      }
      if (!command.runEarly.empty()) {
        add(Flaw::RunBeforeDefined);
      }
    }
  }

  // A script run with exec is not read here, and may define what neither script does.
  [[nodiscard]] bool executesOtherScripts() const {
    return std::ranges::any_of(kScripts,
                               [this](Script s) { return !reading_.executed(s).empty(); });
  }

  void checkDefinitions(Script script, std::vector<Finding>& found) const {
    const auto definitions = reading_.definitions(script);
    const auto runs = reading_.runs(script);
    const std::vector<std::size_t>& commandNames = commandNames_[static_cast<std::size_t>(script)];
    std::size_t commandName = 0;
    std::size_t run = 0;
    const Flaw undefined =
        executesOtherScripts() ? Flaw::RunsNoAliasPerhapsExecuted : Flaw::RunsNoAlias;
    const std::optional<std::size_t> erasingUnbindAll = configUnbindAll();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      const ScriptDefinition& d = definitions[i];
      if (d.kind == Kind::Alias) {
        if (commandName < commandNames.size() && commandNames[commandName] == i) {
          found.push_back({d.line, i, 0, script, Flaw::AliasNamedLikeCommand});
          ++commandName;
        }
        continue;
      }
      if (d.kind != Kind::Bind) {
        continue;
      }
      if (d.key.empty()) {
        found.push_back({d.line, i, 0, script, Flaw::NoKey});
        continue;
      }
      while (run < runs.size() && runs[run].bind < i) {
        ++run;
      }
      // A lone word runs a command or an alias; settings take a value after them.
      for (; run < runs.size() && runs[run].bind == i; ++run) {
        const std::string_view word = runs[run].word;
        if (!kindOfWord(word) && !aliases_.contains(word)) {
          found.push_back({d.line, i, run, script, undefined});
        }
      }
      if (script == Script::Autoexec && erasingUnbindAll && !d.nested && !d.freed) {
        found.push_back({d.line, i, *erasingUnbindAll, script, Flaw::UnbindAllErases});
      }
    }
  }

  // The unbindall at the top of config.cfg, which erases every bind autoexec.cfg made before it
  // where autoexec.cfg runs first.
  [[nodiscard]] std::optional<std::size_t> configUnbindAll() const {
    const auto definitions = reading_.definitions(Script::Config);
    const auto unbindAll = std::find_if(definitions.begin(), definitions.end(), [](const auto& d) {
      return d.kind == Kind::UnbindAll && !d.nested;
    });
    if (unbindAll == definitions.end()) {
      return std::nullopt;
    }
    return static_cast<std::size_t>(unbindAll - definitions.begin());
  }

  // What each key does when pressed and let go, by the bind that wins.
  [[nodiscard]] std::vector<Finding> checkPlays() const {
    const AliasesInForce aliases(reading_);
    std::vector<Finding> found;
    for (const auto& [key, use] : keyUses(reading_)) {
      const BindSite& bind = *use.winner();
      const KeyPlay play = playOf(bind.command, aliases);
      const auto add = [&](Flaw flaw) {
        found.push_back({bind.line, bind.definition, 0, bind.script, flaw});
      };
      if (!play.undefinedRelease.empty()) {
        add(Flaw::ReleaseUndefined);
      }
      if (pressesAgainOnRelease(bind.command)) {
        add(Flaw::PressedAgainOnRelease);
      }
      if (play.loops) {
        add(Flaw::RunsEndlessly);
      }
      if (runsUnknownPurchases(play)) {
        add(Flaw::UnknownPurchases);
      }
    }
    std::stable_sort(found.begin(), found.end(), lineBefore);
    return found;
  }

  // A name or key that the top level of the scripts defines more than once: each definition but
  // the last is overridden by the last, and the last in each script by the other script's.
  [[nodiscard]] std::vector<Finding> repeats(const std::vector<Site>& sites, std::size_t nameCount,
                                             Kind kind) const {
    const bool alias = kind == Kind::Alias;
    struct Name {
      const Site* last = nullptr;
      std::array<const Site*, 2> lastIn{};
    };
    std::vector<Name> names(nameCount);
    for (const Site& site : sites) {
      Name& name = names[site.name];
      name.last = &site;
      name.lastIn[static_cast<std::size_t>(site.script)] = &site;
    }
    std::vector<Finding> found;
    for (const Site& site : sites) {
      const Name& name = names[site.name];
      const std::size_t line = reading_.definitions(site.script)[site.index].line;
      if (&site != name.last && site.script == name.last->script) {
        found.push_back({line, site.index, name.last->index, site.script,
                         alias ? Flaw::AliasDefinedAgain : Flaw::KeyBoundAgain});
      }
      const auto& [autoexecLast, configLast] = name.lastIn;
      if (autoexecLast != nullptr && configLast != nullptr &&
          &site == name.lastIn[static_cast<std::size_t>(site.script)]) {
        const Site* there = &site == autoexecLast ? configLast : autoexecLast;
        found.push_back({line, site.index, there->index, site.script,
                         alias ? Flaw::AliasInBothScripts : Flaw::KeyInBothScripts});
      }
    }
    return found;
  }

  const ScriptsReading& reading_;
  FoldedNames aliases_;                                   // every alias name, nested ones too
  std::vector<bool> namedLikeCommand_;                    // by alias number
  std::array<std::vector<std::size_t>, 2> commandNames_;  // the aliases named like a command
  std::vector<Site> aliasSites_;
  FoldedNames keys_;
  std::vector<Site> keySites_;
};

}  // namespace

std::vector<Finding> checkScripts(const ScriptsReading& reading) {
  return Checker(reading).run();
}

OneScriptCheck checkOneScript(const ScriptsReading& reading, Script read) {
  OneScriptCheck check;
  for (const Finding& finding : checkScripts(reading)) {
    if (finding.script != read) {
      continue;
    }
    if (kindOf(finding.flaw).reads == Reads::BothScripts) {
      ++check.leftOut;
    } else {
      check.findings.push_back(finding);
    }
  }
  return check;
}

}  // namespace vornix::console
