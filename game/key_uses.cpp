/*
 * Summarises what each key is bound to across the two scripts. keyUses groups every bind that is
 * not freed by its key. KeyUse::state classifies a key by its top-level binds, and winner picks
 * the one the game keeps. describeUse renders that for a person, shortening long lists. Each
 * site's command is a view into the reading's text.
 */
#include "game/key_uses.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/catalogue.h"
#include "game/game_names.h"

namespace vornix::console {

KeyState KeyUse::state() const {
  // Counts only the top-level binds of one script; nested binds matter only for NestedOnly.
  const auto topLevel = [this](Script script) {
    return std::count_if(binds.begin(), binds.end(), [script](const BindSite& site) {
      return site.script == script && !site.nested;
    });
  };
  const auto inAutoexec = topLevel(Script::Autoexec);
  const auto inConfig = topLevel(Script::Config);
  // Both is tested first: one bind in autoexec.cfg and two in config.cfg is Both, not Repeated.
  if (inAutoexec > 0 && inConfig > 0) {
    return KeyState::Both;
  }
  if (inAutoexec > 1 || inConfig > 1) {
    return KeyState::Repeated;
  }
  if (inAutoexec == 1) {
    return KeyState::Autoexec;
  }
  if (inConfig == 1) {
    return KeyState::Config;
  }
  // With no top-level bind left, nested binds alone give NestedOnly and no binds at all give Free.
  return binds.empty() ? KeyState::Free : KeyState::NestedOnly;
}

const BindSite* KeyUse::winner() const {
  // Searching from the back finds the last top-level bind. When every bind is nested, the last
  // nested one is returned, and nullptr only when there are no binds.
  const auto last =
      std::find_if(binds.rbegin(), binds.rend(), [](const BindSite& site) { return !site.nested; });
  if (last != binds.rend()) {
    return &*last;
  }
  return binds.empty() ? nullptr : &binds.back();
}

// A key bound thousands of times (a script generated or pasted over and over) is described by
// its first binds and the one that wins: the whole list would be megabytes long.
constexpr std::size_t kBindsListed = 3;

std::string describeUse(const KeyUse* use) {
  if (use == nullptr || use->binds.empty()) {
    return "free";
  }
  // A single bind competes with nothing, so it gets no "(wins)" mark.
  const BindSite* winner = use->binds.size() > 1 ? use->winner() : nullptr;
  std::string text;
  const auto describeSite = [&text, winner](const BindSite& site) {
    text += text.empty() ? "bound to " : " and to ";
    text += std::string(site.command) + " in " + std::string(scriptName(site.script)) + " line " +
            std::to_string(site.line);
    if (site.nested) {
      text += " (inside another command)";
    }
    if (&site == winner) {
      text += " (wins)";
    }
  };
  const std::vector<BindSite>& binds = use->binds;
  for (std::size_t i = 0; i < binds.size() && i < kBindsListed; ++i) {
    describeSite(binds[i]);
  }
  if (binds.size() > kBindsListed) {
    // Pointer order within the vector tells whether the winner lies past the listed binds. With 5
    // binds and the winner at index 4, three are listed and more = 5 - 3 - 1 = 1. The winner is
    // then appended, giving "..., 1 more and to ... (wins)".
    const bool winnerLater = winner != nullptr && winner >= &binds[kBindsListed];
    const std::size_t more = binds.size() - kBindsListed - (winnerLater ? 1 : 0);
    if (more > 0) {
      text += ", " + std::to_string(more) + " more";
    }
    if (winnerLater) {
      describeSite(*winner);
    }
  }
  return text;
}

std::string selectorTextFor(std::string_view key) {
  const auto sought = keyOf(key);
  const auto names = catalogue::keyNames();
  // The catalogue's own spelling of the same key is preferred, then keyOf's spelling, and failing
  // both the text as given.
  const auto listed = std::find_if(names.begin(), names.end(), [&sought](std::string_view name) {
    return keyOf(name) == sought;
  });
  return listed != names.end() ? std::string(*listed) : sought.value_or(std::string(key));
}

std::map<std::string, KeyUse> keyUses(const ScriptsReading& reading) {
  std::map<std::string, KeyUse> uses;
  for (const Script script : kScripts) {
    const auto definitions = reading.definitions(script);
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      const ScriptDefinition& bind = definitions[i];
      // Binds with no key, and binds a later line frees, are skipped, so a key with only such
      // binds has no entry in the map.
      if (bind.kind == Kind::Bind && !bind.key.empty() && !bind.freed) {
        uses[std::string(bind.key)].binds.push_back(
            BindSite{script, bind.line, bind.body, bind.nested, i});
      }
    }
  }
  return uses;
}

}  // namespace vornix::console
