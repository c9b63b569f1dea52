#!/usr/bin/env bash
# Builds the clang tree, whose libFuzzer targets are instrumented with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every target for the given number of seconds (default 30),
# two at a time, from the seed corpora in tests/fuzz/corpus. New inputs go to a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
bash scripts/build.sh sanitize
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
targets=(composer_fuzz console_fuzz script_file_fuzz whole_word_fuzz)
printf '%s\n' "${targets[@]}" |
  xargs -P 2 -I '{}' bash scripts/fuzz-target.sh "$PWD/build/sanitize/tests/fuzz/{}" \
    "$PWD/tests/fuzz/corpus/{}" "$seconds" "$work"
