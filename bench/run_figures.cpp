// Runs a command-line program several times and reports its wall time and its peak resident
// memory, measured from outside as the kernel accounts them.
//   run_figures RUNS PROGRAM [ARGUMENTS...]
// prints "wall_ms BEST MEDIAN" and "peak_rss_kib MEDIAN". The program's standard output goes to
// /dev/null; exit status 0 and 1 count as runs (a checker exits 1 when it finds something). One
// more run before them warms the file cache and is not counted.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "process_figures.h"

// The environment that each started program inherits, declared as POSIX declares it.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern char** environ;

namespace {

struct Run {
  double wallMs = 0;
  double peakRssKib = 0;
};

std::optional<Run> runOnce(char** command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const std::int64_t started = vornix::bench::monotonicNs();
  const int spawned = posix_spawn(&child, command[0], &actions, nullptr, command, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return std::nullopt;
  }
  int status = 0;
  rusage usage{};
  // The child's own peak, in KiB on Linux, not that of every child so far.
  if (::wait4(child, &status, 0, &usage) != child) {
    return std::nullopt;
  }
  const std::int64_t ended = vornix::bench::monotonicNs();
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    return std::nullopt;
  }
  // glibc declares ru_maxrss as a member of an anonymous union.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
  const long peakKib = usage.ru_maxrss;
  return Run{static_cast<double>(ended - started) / 1e6, static_cast<double>(peakKib)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: run_figures RUNS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> walls;
  std::vector<double> peaks;
  for (int run = 0; run <= runs; ++run) {
    const std::optional<Run> result = runOnce(argv + 2);
    if (!result) {
      std::fprintf(stderr, "run_figures: %s did not run to its end\n", argv[2]);
      return 1;
    }
    if (run > 0) {
      walls.push_back(result->wallMs);
      peaks.push_back(result->peakRssKib);
    }
  }
  std::printf("wall_ms %.2f %.2f\n", *std::min_element(walls.begin(), walls.end()),
              vornix::bench::median(walls));
  std::printf("peak_rss_kib %.0f\n", vornix::bench::median(peaks));
  return 0;
}
