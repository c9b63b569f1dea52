/*
 * A test clock whose time moves only when advance is called. Each timer adds itself to the clock's
 * list when it is built and removes itself when it is stopped or destroyed, so the list holds raw
 * pointers only to live timers. advance keeps running the earliest due timer, with ties going to
 * the one started first, until no timer falls due within the span.
 */
#include "support/manual_clock.h"

#include <algorithm>

namespace vornix {

class ManualProgramClock::Timer : public ProgramTimer {
 public:
  Timer(ManualProgramClock& clock, int intervalMs, std::function<void()> tick)
      : clock_(clock),
        interval_(std::max(intervalMs, 1)),
        due_(clock.now_ + interval_),
        order_(clock.started_++),
        tick_(std::move(tick)) {
    clock_.timers_.push_back(this);
  }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  Timer(Timer&&) = delete;
  Timer& operator=(Timer&&) = delete;
  ~Timer() override { leaveClock(); }

  void stop() override { leaveClock(); }
  void leaveClock() { std::erase(clock_.timers_, this); }

 private:
  friend class ManualProgramClock;

  ManualProgramClock& clock_;
  std::int64_t interval_;
  std::int64_t due_;
  std::uint64_t order_;
  std::function<void()> tick_;
};

std::unique_ptr<ProgramTimer> ManualProgramClock::start(int intervalMs,
                                                        std::function<void()> tick) {
  return std::make_unique<Timer>(*this, intervalMs, std::move(tick));
}

void ManualProgramClock::advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    const auto next = std::min_element(timers_.begin(), timers_.end(), [](auto* a, auto* b) {
      return a->due_ != b->due_ ? a->due_ < b->due_ : a->order_ < b->order_;
    });
    // A timer due exactly at the end of the span still ticks.
    if (next == timers_.end() || (*next)->due_ > end) {
      break;
    }
    Timer& timer = **next;
    now_ = timer.due_;
    // The timer is rescheduled before its tick: one due at 10 with an interval of 5 is next due at
    // 15, and the search starts afresh afterwards, so it takes in timers that the tick started or
    // stopped.
    timer.due_ += timer.interval_;
    // A copy: the tick may stop or destroy its own timer.
    const std::function<void()> tick = timer.tick_;
    tick();
  }
  // Time always ends at the full span, even when no timer fell due.
  now_ = end;
}

}  // namespace vornix
