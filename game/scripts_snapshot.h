#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/finding_kinds.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "game/scripts_reading.h"

namespace vornix::console {

// The two scripts as they stood at one moment, and what the tool windows show of them. Made in
// one go, off the window's thread for a large script, and only read afterwards, so that threads
// may share it. What it hands out views its own copies of the texts: it neither moves nor copies.
class ScriptsSnapshot {
 public:
  // `stop`, when given, is looked at between the stages: once it is set, the rest is left out and
  // the snapshot is not complete.
  ScriptsSnapshot(std::string autoexec, std::string config,
                  const std::atomic<bool>* stop = nullptr);
  ScriptsSnapshot(const ScriptsSnapshot&) = delete;
  ScriptsSnapshot& operator=(const ScriptsSnapshot&) = delete;
  ScriptsSnapshot(ScriptsSnapshot&&) = delete;
  ScriptsSnapshot& operator=(ScriptsSnapshot&&) = delete;
  ~ScriptsSnapshot() = default;

  [[nodiscard]] std::string_view text(Script script) const {
    return script == Script::Autoexec ? autoexec_ : config_;
  }
  [[nodiscard]] const ScriptsReading& reading() const { return reading_; }
  [[nodiscard]] const std::vector<Finding>& findings() const { return findings_; }
  [[nodiscard]] const std::map<std::string, KeyUse>& uses() const { return uses_; }
  [[nodiscard]] const AliasesInForce& aliases() const { return aliases_; }
  // What the key does and where it is bound, by the key's one spelling (keyOf). Made with the
  // rest: a key bound thousands of times takes long to describe.
  [[nodiscard]] const KeyDescription& description(std::string_view key) const;
  [[nodiscard]] bool complete() const { return complete_; }

 private:
  std::string autoexec_;
  std::string config_;
  ScriptsReading reading_;
  AliasesInForce aliases_;
  std::vector<Finding> findings_;
  std::map<std::string, KeyUse> uses_;
  std::map<std::string, KeyDescription, std::less<>> descriptions_;
  KeyDescription free_;
  bool complete_ = false;
};

}  // namespace vornix::console
