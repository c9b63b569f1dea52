#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Figures a process reports about itself, for the benchmarks that compare whole programs.
namespace vornix::bench {

// The process's resident memory in KiB (VmRSS of /proc/self/status), 0 when it cannot be read.
std::size_t residentKib();

// CLOCK_MONOTONIC in nanoseconds: one clock for every process of the machine, so a launcher and
// the program it starts can subtract each other's readings.
std::int64_t monotonicNs();

// The middle value, or the mean of the two middle ones: a figure that one slow run does not move.
double median(std::vector<double> values);

}  // namespace vornix::bench
