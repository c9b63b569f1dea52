#include "ui/program_clock.h"

#include <QTimer>

namespace vornix {
namespace {

class RealTimer : public ProgramTimer {
 public:
  RealTimer(int intervalMs, std::function<void()> tick) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    // Coarse timers may tick 5 % early or late; the start-up sequence is timed to the millisecond.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(intervalMs);
  }
  void stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<ProgramTimer> RealProgramClock::start(int intervalMs, std::function<void()> tick) {
  return std::make_unique<RealTimer>(intervalMs, std::move(tick));
}

}  // namespace vornix
