/*
 * Builds every table of the snapshot in stages from one reading: first the findings, then the key
 * uses, then one description for each used key. A stop flag checked between stages cuts the work
 * short and leaves complete_ false. description() falls back to free_, made with no use, for any
 * key that has no entry.
 */
#include "game/scripts_snapshot.h"

#include "game/script_check.h"

namespace vornix::console {

ScriptsSnapshot::ScriptsSnapshot(std::string autoexec, std::string config,
                                 const std::atomic<bool>* stop)
    : autoexec_(std::move(autoexec)),
      config_(std::move(config)),
      reading_(autoexec_, config_),
      aliases_(reading_),
      free_(describeKey(nullptr, aliases_)) {
  const auto stopped = [stop] { return stop != nullptr && stop->load(); };
  if (stopped()) {
    return;
  }
  findings_ = checkScripts(reading_);
  if (stopped()) {
    return;
  }
  uses_ = keyUses(reading_);
  for (const auto& [key, use] : uses_) {
    if (stopped()) {
      return;
    }
    descriptions_.emplace(key, describeKey(&use, aliases_));
  }
  complete_ = true;
}

const KeyDescription& ScriptsSnapshot::description(std::string_view key) const {
  const auto found = descriptions_.find(key);
  return found == descriptions_.end() ? free_ : found->second;
}

}  // namespace vornix::console
