#include "game/scripts_snapshot.h"

#include "game/script_check.h"

namespace vornix::console {

ScriptsSnapshot::ScriptsSnapshot(std::string autoexec, std::string config,
                                 const std::atomic<bool>* stop)
    : autoexec_(std::move(autoexec)),
      config_(std::move(config)),
      reading_(autoexec_, config_),
      aliases_(reading_) {
  const auto stopped = [stop] { return stop != nullptr && stop->load(); };
  if (stopped()) {
    return;
  }
  findings_ = checkScripts(reading_);
  if (stopped()) {
    return;
  }
  uses_ = keyUses(reading_);
  complete_ = true;
}

}  // namespace vornix::console
