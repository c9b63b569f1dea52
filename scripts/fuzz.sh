#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds (default 30),
# starting from the seed corpora in tests/fuzz/corpus. New inputs go to a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/build.sh fuzz
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in composer_fuzz console_fuzz script_file_fuzz whole_word_fuzz; do
  mkdir -p "$work/$target"
  echo "fuzzing $target for ${seconds}s"
  (cd "$work" && "$OLDPWD/build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
    -print_final_stats=1 "$work/$target" "$OLDPWD/tests/fuzz/corpus/$target" 2>"$work/$target.log") || {
    tail -n 40 "$work/$target.log"
    exit 1
  }
  grep -E 'stat::number_of_executed_units|Done' "$work/$target.log" | tail -n 2
done
