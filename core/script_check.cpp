/*
 * Finds the lines of the autoexec and config scripts that the game reads differently from how they
 * look. Checker collects every definition of both scripts at construction, along with the folded
 * names of all aliases. run then checks the commands of each script, each definition, and the
 * aliases and binds repeated at the top level. It sorts the findings by script and then by line.
 */
#include "core/script_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/console.h"
#include "core/definitions.h"
#include "core/game_names.h"

namespace vornix::console {
namespace {

// Ties a definition to its script, since findings name both the script and the line.
struct Located {
  Script script;
  Definition definition;
};

class Checker {
 public:
  Checker(std::string_view autoexec, std::string_view config)
      : scripts_{std::pair{Script::Autoexec, autoexec}, std::pair{Script::Config, config}} {
    // Aliases from both scripts, nested ones included, go into one set, so a bind in either script
    // may run an alias defined in the other.
    for (const auto& [script, text] : scripts_) {
      for (const Definition& definition : definitions(text)) {
        found_.push_back(Located{script, definition});
        if (definition.kind == Kind::Alias) {
          aliases_.insert(foldedName(definition.name));
        }
      }
    }
  }

  std::vector<Finding> run() {
    for (const auto& [script, text] : scripts_) {
      checkCommands(script, text);
    }
    for (const Located& located : found_) {
      checkDefinition(located);
    }
    checkRepeats(Kind::Alias, "alias ", "defined");
    checkRepeats(Kind::Bind, "", "bound");
    // Stable sort: findings on the same script and line keep the order in which the checks added
    // them.
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
      return std::pair{a.script, a.line} < std::pair{b.script, b.line};
    });
    return std::move(findings_);
  }

 private:
  void add(Script script, std::size_t line, std::string message) {
    findings_.push_back(Finding{script, line, std::move(message)});
  }

  // What the reading itself loses: quotes, lengths.
  void checkCommands(Script script, std::string_view text) {
    CommandReader reader(text);
    Command command;
    while (reader.next(command)) {
      if (command.quoteUnterminated) {
        add(script, command.line,
            "a double quote is never closed: the game reads the rest of the command as one word");
      }
      if (command.isCut()) {
        add(script, command.line,
            "the command is " + std::to_string(command.length) +
                " characters long: the game cuts it at " + std::to_string(kMaxCommandLength));
      }
      if (command.lostTokens()) {
        add(script, command.line,
            "a word of " + std::to_string(command.lostTokenLength) +
                " characters: the game drops it and the rest of the command");
      }
      // collect leaves out an over-long alias name, so it is not among the definitions; this is
      // the only finding that names it.
      if (kindOf(command) == Kind::Alias && command.tokens.size() >= 2 &&
          lengthOf(command.tokens[1].text) > kMaxAliasNameLength) {
        add(script, command.line,
            "the alias name " + std::string(command.tokens[1].text) + " is longer than " +
                std::to_string(kMaxAliasNameLength) + " characters: the game refuses it");
      }
    }
  }

  void checkDefinition(const Located& located) {
    const Definition& d = located.definition;
    const std::string name(d.name);
    if (d.kind == Kind::Alias) {
      if (isGameCommand(d.name)) {
        add(located.script, d.line,
            "the alias " + name + " has the name of a game command: keys bound to it never run it");
      }
      return;
    }
    if (!keyOf(d.name)) {
      add(located.script, d.line, name + " is no key: the game ignores this bind");
      return;
    }
    CommandReader reader(d.body);
    Command command;
    while (reader.next(command)) {
      // A lone word runs a command or an alias; settings take a value after them.
      if (command.tokens.size() != 1) {
        continue;
      }
      const std::string_view runs = command.tokens.front().text;
      if (!isGameCommand(runs) && !aliases_.contains(foldedName(runs))) {
        add(located.script, d.line,
            name + " runs " + std::string(runs) + ", which no script defines as an alias");
      }
    }
  }

  // A name or key that the top level of the scripts defines more than once.
  void checkRepeats(Kind kind, std::string_view prefix, std::string_view verb) {
    // Binds are grouped by the key that keyOf gives, so different spellings of one key meet under
    // one entry. A name that is no key is dropped here, as checkDefinition already reports it.
    // Aliases are grouped by their folded name.
    std::map<std::string, std::vector<const Located*>> byName;
    for (const Located& located : found_) {
      if (located.definition.kind == kind && !located.definition.nested) {
        const auto key = kind == Kind::Bind ? keyOf(located.definition.name)
                                            : std::optional(foldedName(located.definition.name));
        if (key) {
          byName[*key].push_back(&located);
        }
      }
    }
    for (const auto& entry : byName) {
      const std::vector<const Located*>& sites = entry.second;
      for (std::size_t i = 0; i + 1 < sites.size(); ++i) {
        const Located& earlier = *sites[i];
        const Located& later = *sites.back();
        const std::string what = std::string(prefix) + std::string(earlier.definition.name);
        if (earlier.script == later.script) {
          add(earlier.script, earlier.definition.line,
              what + " is " + std::string(verb) + " again on line " +
                  std::to_string(later.definition.line) + ", which wins");
        }
      }
      // Searches from the back, so it gives the last site of that script.
      const auto inScript = [&sites](Script script) {
        return std::find_if(sites.rbegin(), sites.rend(),
                            [script](const Located* l) { return l->script == script; });
      };
      const auto autoexecLast = inScript(Script::Autoexec);
      const auto configLast = inScript(Script::Config);
      // When both scripts have a site, each script's last site gets a finding that names the other
      // script's last site.
      if (autoexecLast != sites.rend() && configLast != sites.rend()) {
        for (const auto& [here, there] :
             {std::pair{*autoexecLast, *configLast}, std::pair{*configLast, *autoexecLast}}) {
          add(here->script, here->definition.line,
              std::string(prefix) + std::string(here->definition.name) + " is " +
                  std::string(verb) + " in " + std::string(scriptName(there->script)) +
                  " too, on line " + std::to_string(there->definition.line) +
                  ": whichever script the game runs last wins");
        }
      }
    }
  }

  // Each script paired with its text, autoexec first.
  std::array<std::pair<Script, std::string_view>, 2> scripts_;
  std::vector<Located> found_;
  std::set<std::string> aliases_;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> checkScripts(std::string_view autoexec, std::string_view config) {
  return Checker(autoexec, config).run();
}

}  // namespace vornix::console
