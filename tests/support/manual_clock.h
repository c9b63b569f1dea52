#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/program_clock.h"

namespace vornix {

// Time stands still until advance() moves it on; the timers due on the way tick in time order
// (timers due at the same moment in the order they were started). Must outlive its timers.
class ManualProgramClock : public ProgramClock {
 public:
  std::unique_ptr<ProgramTimer> start(int intervalMs, std::function<void()> tick) override;

  void advance(std::int64_t ms);
  // Milliseconds since the clock was created.
  [[nodiscard]] std::int64_t now() const { return now_; }

 private:
  class Timer;

  std::int64_t now_ = 0;
  std::uint64_t started_ = 0;
  std::vector<Timer*> timers_;
};

}  // namespace vornix
