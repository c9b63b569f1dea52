#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace vornix {

// A repeating timer of the program; destroying it stops it too.
class ProgramTimer {
 public:
  ProgramTimer() = default;
  ProgramTimer(const ProgramTimer&) = delete;
  ProgramTimer& operator=(const ProgramTimer&) = delete;
  ProgramTimer(ProgramTimer&&) = delete;
  ProgramTimer& operator=(ProgramTimer&&) = delete;
  virtual ~ProgramTimer() = default;

  virtual void stop() = 0;
};

// Where the program's timers get their time: the real event loop, or a clock that a test moves on.
class ProgramClock {
 public:
  ProgramClock() = default;
  ProgramClock(const ProgramClock&) = delete;
  ProgramClock& operator=(const ProgramClock&) = delete;
  ProgramClock(ProgramClock&&) = delete;
  ProgramClock& operator=(ProgramClock&&) = delete;
  virtual ~ProgramClock() = default;

  // Runs `tick` every `intervalMs` milliseconds, the first time `intervalMs` from now.
  virtual std::unique_ptr<ProgramTimer> start(int intervalMs, std::function<void()> tick) = 0;
};

// Timers of the running event loop.
class RealProgramClock : public ProgramClock {
 public:
  std::unique_ptr<ProgramTimer> start(int intervalMs, std::function<void()> tick) override;
};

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
