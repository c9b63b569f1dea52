#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/scripts_reading.h"

// What each key of the game does in the player's two scripts.
namespace vornix::console {

struct BindSite {
  Script script = Script::Config;
  std::size_t line = 1;
  std::string_view command;    // what the key runs, in the script's text
  bool nested = false;         // inside an alias body or another bind: counts once that runs
  std::size_t definition = 0;  // the bind's index among its script's definitions
};

enum class KeyState {
  Free,
  Config,      // bound in config.cfg
  Autoexec,    // bound in autoexec.cfg
  Both,        // bound in both: whichever script runs last wins
  NestedOnly,  // bound only inside an alias body or another key's command
  Repeated,    // bound more than once in one script: the last line wins
};

struct KeyUse {
  std::vector<BindSite> binds;  // autoexec.cfg's first, each script's in the order of its lines

  [[nodiscard]] KeyState state() const;
  // The bind that the game keeps within its script: the last at the top level, or else the last.
  [[nodiscard]] const BindSite* winner() const;
};

// What the key does, for a person: "free", or "bound to buy_mp5 in config.cfg line 120", each
// bind of it in turn ("and to ..."), the one the game keeps marked "(wins)" where several compete.
std::string describeUse(const KeyUse* use);

// The text a key selector takes for the key: as the key list writes it, or the game's name.
std::string selectorTextFor(std::string_view key);

// Every key that a script binds, by the key's one spelling (keyOf). Free keys are not listed, nor
// binds that a later line of their script frees. The uses view the reading: they must not outlive
// it.
std::map<std::string, KeyUse> keyUses(const ScriptsReading& reading);

}  // namespace vornix::console
