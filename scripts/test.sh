#!/usr/bin/env bash
# Sets everything up, builds Vornix and runs the whole test suite: the format check, the optimised
# build with assertions, clang-tidy over every source, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
jobs="$(nproc)"

bash scripts/install-dependencies.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh

# The ci build with the benchmarks: the suite also starts each of them once on tiny sizes (label
# bench), a smoke run that shows they still build and start. Their figures come from
# scripts/bench.sh.
bash scripts/build.sh bench
ctest --preset bench --parallel "$jobs"
bash scripts/check-tidy.sh build/ci-bench

bash scripts/build.sh sanitize
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --preset sanitize --parallel "$jobs"

bash scripts/fuzz.sh "${VORNIX_FUZZ_SECONDS:-20}"
