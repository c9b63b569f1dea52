#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every project source in the compile database
# of a configured and built tree (default build/ci-bench, which holds the benchmarks too: the
# moc files must exist), one file per core at a time; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci-bench}"
start=$(date +%s)
log="$build/clang-tidy.log"
# The database holds GCC's warning options, which clang does not all know; run-clang-tidy always
# colours its output, which the log does without.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "^$PWD/(app|bench|check|composer|documents|game|packaging|tests|text|ui)/" 2>&1 |
  sed 's/\x1b\[[0-9;]*m//g' >"$log" || true
if grep -qE ': (warning|error):' "$log"; then
  grep -E ': (warning|error):' "$log" | sort -u
  echo "clang-tidy: findings above (whole output in $log)"
  exit 1
fi
echo "clang-tidy: no findings ($(($(date +%s) - start)) s)"
