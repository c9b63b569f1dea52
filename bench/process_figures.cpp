/*
 * Reads figures a process reports about itself: resident memory from /proc/self/status, a
 * monotonic clock in nanoseconds, and the median of a sample, for the benchmark programs to print.
 */
#include "process_figures.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace vornix::bench {

std::size_t residentKib() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      std::size_t kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

std::int64_t monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // Four values 9, 1, 3, 2 sort to 1, 2, 3, 9; middle is 2, giving (2 + 3) / 2 = 2.5.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace vornix::bench
