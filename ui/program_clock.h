#pragma once

#include <functional>
#include <memory>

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

}  // namespace vornix
