#!/usr/bin/env bash
# Builds the benchmarks in release mode, generates the data, runs each goal's pair side by side
# and prints one table: goal, ours, reference, ratio, met or not. Figures are milliseconds unless
# a row says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
bash scripts/install-dependencies.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNIX_BUILD_TESTS=OFF \
  -DVORNIX_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench
bin=build/bench/bench
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$bin/make_script" 64 "$data/script64.cfg"

rows=()
# row GOAL OURS REFERENCE LIMIT
row() {
  rows+=("$(awk -v g="$1" -v o="$2" -v r="$3" -v l="$4" 'BEGIN {
    ratio = o / r; printf "%s|%.2f|%.2f|%.2f|%s", g, o, r, ratio, (ratio <= l ? "met" : "NOT met") }')")
}

# The median real time in milliseconds of one Google Benchmark, by name.
benchmark_ms() {
  "$bin/core_bench" --benchmark_filter="^$1\$" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$1_median\"" '$1 == name { print $3 }'
}

# The best of five wall times in milliseconds of a command.
best_ms() {
  local best=""
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

row "1 find, 64 MiB, vs grep -c -w -i -F" "$(benchmark_ms findAbsentBindHead/64)" \
  "$(best_ms grep -c -w -i -F 'bind "PAUSE"' "$data/script64.cfg")" 1.0
row "2 insertion, 2 x 64 MiB, vs one copy of each" "$(benchmark_ms insertWeaponsOnly/64)" \
  "$(benchmark_ms copyBothDocuments/64)" 2.0

printf '\n%-52s %10s %10s %7s  %s\n' goal ours reference ratio result
for line in "${rows[@]}"; do
  IFS='|' read -r goal ours reference ratio result <<<"$line"
  printf '%-52s %10s %10s %7s  %s\n' "$goal" "$ours" "$reference" "$ratio" "$result"
done
