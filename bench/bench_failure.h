#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// How a benchmark program stops when what it measures did not happen: no figure is better than a
// wrong one. It names itself and what went wrong, and exits with 1.
namespace vornix::bench {

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
  std::exit(1);
}

inline void check(bool condition, const char* what) {
  if (!condition) {
    fail(what);
  }
}

}  // namespace vornix::bench
