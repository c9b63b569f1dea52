#!/usr/bin/env bash
# Runs one libFuzzer target for a number of seconds from its seed corpus, with new inputs kept in
# a work folder, and fails when it finds a fault or when it ran no input at all.
# Usage: fuzz-target.sh TARGET SEED_CORPUS SECONDS WORK_FOLDER
set -euo pipefail
target="$1" seeds="$2" seconds="$3" work="$4"
name="$(basename "$target")"
mkdir -p "$work/$name"
log="$work/$name.log"
if ! (cd "$work" && "$target" -max_total_time="$seconds" -print_final_stats=1 "$work/$name" \
  "$seeds") >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "fuzz: $name found a fault (whole output in $log)" >&2
  exit 1
fi
runs="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\)$/\1/p' "$log" | tail -n 1)"
if [ -z "$runs" ] || ((runs == 0)); then
  tail -n 40 "$log" >&2
  echo "fuzz: $name ran no input" >&2
  exit 1
fi
echo "fuzz: $name ran $runs inputs in ${seconds}s, no fault"
