#!/usr/bin/env bash
# Sets everything up, builds Vornix and runs the whole test suite: the format and layer checks,
# the tests of these gates themselves, the optimised GCC build with assertions and its tests, one
# clang tree with AddressSanitizer and UndefinedBehaviorSanitizer for the same tests, the fuzz
# targets and clang-tidy, and a short run of every fuzz target. Every stage fails when it checked
# nothing. Both trees compile through ccache, and clang-tidy checks again only what changed; both
# caches live in ~/.cache/vornix (VORNIX_CACHE_DIR), outside the clone.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export VORNIX_CACHE_DIR="${VORNIX_CACHE_DIR:-$HOME/.cache/vornix}"
start=$(date +%s)
stage() { echo "== $1 ($(($(date +%s) - start)) s)"; }

stage "set-up"
bash scripts/install-dependencies.sh
stage "format and layers"
bash scripts/check-format.sh
bash scripts/check-layers.sh
stage "the gates' own tests"
bash scripts/test-gates.sh

# The ci build with the benchmarks: the suite also starts each of them once on tiny sizes (label
# bench), a smoke run that shows they still build and start. Their figures come from
# scripts/bench.sh.
stage "GCC build"
bash scripts/build.sh bench
stage "GCC tests"
bash scripts/run-tests.sh build/ci-bench

stage "clang build"
bash scripts/build.sh sanitize
# The benchmarks' smoke runs are left to the GCC tree: at -O0 under the sanitizers their large
# sizes take minutes. They are built here all the same, for clang-tidy's database.
stage "clang tests under the sanitizers"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  bash scripts/run-tests.sh build/sanitize --label-exclude bench
stage "clang-tidy"
python3 scripts/check-tidy.py build/sanitize
stage "fuzz targets"
bash scripts/fuzz.sh "${VORNIX_FUZZ_SECONDS:-20}"
stage "done"
