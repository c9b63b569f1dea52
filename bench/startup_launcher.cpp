// Starts a probed program several times and reports how long it took from the moment before the
// process was created to its window's first show event, and its resident memory at idle.
//   startup_launcher RUNS PROGRAM [ARGUMENTS...]
// prints "startup_ms BEST MEDIAN" and "idle_rss_kib MEDIAN". One more run before them warms the
// file cache and is not counted.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "process_figures.h"

// The environment that each started program inherits, declared as POSIX declares it.
// NOLINTNEXTLINE(readability-redundant-declaration,cppcoreguidelines-avoid-non-const-global-variables)
extern char** environ;

namespace {

struct Run {
  double startupMs = 0;
  double idleRssKib = 0;
};

// The whole standard output of the child, up to its end.
std::string readAll(int descriptor) {
  std::string output;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
    if (got <= 0) {
      return output;
    }
    output.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

std::optional<Run> runOnce(char** command) {
  std::array<int, 2> pipeEnds{};
  if (::pipe(pipeEnds.data()) != 0) {
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t child = 0;
  const std::int64_t started = vornix::bench::monotonicNs();
  const int spawned = posix_spawn(&child, command[0], &actions, nullptr, command, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    return std::nullopt;
  }
  std::istringstream output(readAll(pipeEnds[0]));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);

  std::optional<std::int64_t> shown;
  std::optional<double> rss;
  std::string field;
  while (output >> field) {
    if (field == "shown") {
      std::int64_t at = 0;
      output >> at;
      shown = at;
    } else if (field == "idle_rss_kib") {
      double kib = 0;
      output >> kib;
      rss = kib;
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !shown || !rss) {
    return std::nullopt;
  }
  return Run{static_cast<double>(*shown - started) / 1e6, *rss};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_launcher RUNS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> startups;
  std::vector<double> residents;
  for (int run = 0; run <= runs; ++run) {
    const std::optional<Run> result = runOnce(argv + 2);
    if (!result) {
      std::fprintf(stderr, "startup_launcher: %s did not report its start-up\n", argv[2]);
      return 1;
    }
    if (run > 0) {
      startups.push_back(result->startupMs);
      residents.push_back(result->idleRssKib);
    }
  }
  std::printf("startup_ms %.2f %.2f\n", *std::min_element(startups.begin(), startups.end()),
              vornix::bench::median(startups));
  std::printf("idle_rss_kib %.0f\n", vornix::bench::median(residents));
  return 0;
}
