#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/folded_names.h"
#include "game/key_uses.h"
#include "game/scripts_reading.h"

// What a key does in the game when it is pressed and let go: the commands its bind runs once
// aliases are expanded, press after press, and what they mean to a player.
namespace vornix::console {

// One command as the game runs it.
struct PlayedCommand {
  std::string words;  // its words joined with single blanks
  std::string said;   // for say and say_team: the text the game sends
};

struct Press {
  std::vector<PlayedCommand> down;
  std::vector<PlayedCommand> up;  // what letting go runs; nothing unless the bind starts with +
};

struct KeyPlay {
  // The first presses in turn: one, or as many as a toggle takes to come back (at most
  // kMaxPresses), each from the aliases the one before left.
  std::vector<Press> presses;
  bool held = false;             // the bind starts with +: it acts while the key is held
  bool loops = false;            // an alias runs itself endlessly, or nests past any sense
  std::string undefinedRelease;  // the -x that letting go runs where nothing defines it
};

inline constexpr std::size_t kMaxPresses = 8;

// The aliases in force once both scripts have run, autoexec.cfg first and config.cfg last.
class AliasesInForce {
 public:
  // Views the reading's texts: it must not outlive them.
  explicit AliasesInForce(const ScriptsReading& reading);

  [[nodiscard]] const std::string_view* bodyOf(std::string_view name) const;

 private:
  FoldedNames names_;
  std::vector<std::string_view> bodies_;
};

// What say and say_team send: the command's text from its second word on, without the quotes
// around the whole of it. Empty for any other command.
[[nodiscard]] std::string saidBy(const Command& command);

// The play of a key bound to `command`.
[[nodiscard]] KeyPlay playOf(std::string_view command, const AliasesInForce& aliases);

// For a person: "buys Desert Eagle, Kevlar Vest & Helmet ($1,650)", "while held, +attack2",
// "1st press duck on, 2nd press duck off".
[[nodiscard]] std::string describePlay(const KeyPlay& play);

// Whether a press runs buy-menu numbers that no buy menu has at that point.
[[nodiscard]] bool runsUnknownPurchases(const KeyPlay& play);

// Whether letting go of a key bound to the command presses some of it again: only its first +
// turns into -.
[[nodiscard]] bool pressesAgainOnRelease(std::string_view command);

// Whether the script check has a finding about what the key bound to `command` does.
[[nodiscard]] bool playHasFinding(const KeyPlay& play, std::string_view command);

struct KeyDescription {
  // What the key does, then where it is bound: "buys AK-47 ($2,500); bound to buyak in
  // config.cfg line 3", or "free".
  std::string text;
  bool playHasFinding = false;
};

[[nodiscard]] KeyDescription describeKey(const KeyUse* use, const AliasesInForce& aliases);

}  // namespace vornix::console
