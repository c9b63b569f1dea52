#!/usr/bin/env bash
# The test command's gates must fail where they checked nothing, and must find what is planted:
# each gate is run here on small trees made for it, in a folder whose path holds a `+` and
# blanks, so that no character of a clone's path can make a gate pass unseen.
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
project="$(dirname "$scripts")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/a+b (c) [d]"
mkdir -p "$root"
failures=0

# expect pass|fail WHAT COMMAND...: runs the gate and holds its exit status to what is expected.
expect() {
  local expected="$1" what="$2"
  shift 2
  local status=0
  "$@" >"$work/output" 2>&1 || status=$?
  if { [ "$expected" = pass ] && ((status != 0)); } || { [ "$expected" = fail ] && ((status == 0)); }; then
    echo "gates: expected the gate to $expected: $what" >&2
    sed 's/^/  | /' "$work/output" >&2
    failures=$((failures + 1))
  fi
}

# expect_output TEXT WHAT: the last gate's output holds TEXT.
expect_output() {
  if ! grep -qF -- "$1" "$work/output"; then
    echo "gates: expected \"$1\" in the output: $2" >&2
    sed 's/^/  | /' "$work/output" >&2
    failures=$((failures + 1))
  fi
}

# The format check.
format="$root/format"
mkdir -p "$format"
git -C "$format" init -q
cp "$project/.clang-format" "$format/"
expect fail "format check of a tree with no C++ file" bash "$scripts/check-format.sh" "$format"
printf 'int answer() {\n  return 42;\n}\n' >"$format/tidy.cpp"
git -C "$format" add tidy.cpp
expect pass "format check of a formatted file" bash "$scripts/check-format.sh" "$format"
printf 'int   answer( ) {return 42;}\n' >"$format/tidy.cpp"
expect fail "format check of a file clang-format would change" \
  bash "$scripts/check-format.sh" "$format"

# The layer check.
layers="$root/layers"
mkdir -p "$layers"
expect fail "layer check of a tree with no source" bash "$scripts/check-layers.sh" "$layers"
mkdir -p "$layers/text" "$layers/game"
printf '#pragma once\n' >"$layers/text/encoding.h"
printf '#pragma once\n#include "text/encoding.h"\n' >"$layers/game/console.h"
expect pass "layer check of an include that goes down" bash "$scripts/check-layers.sh" "$layers"
printf '#pragma once\n#include "game/console.h"\n' >"$layers/text/encoding.h"
expect fail "layer check of an include that goes up" bash "$scripts/check-layers.sh" "$layers"
expect_output "text/encoding.h includes game/console.h" "the upward include is named"

# The test runner.
tests="$root/tests"
mkdir -p "$tests"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(none NONE)\nenable_testing()\n' \
  >"$tests/CMakeLists.txt"
cmake -S "$tests" -B "$tests/build" -G Ninja >/dev/null
expect fail "test run of a tree with no test" bash "$scripts/run-tests.sh" "$tests/build"
printf 'add_test(NAME passes COMMAND ${CMAKE_COMMAND} -E true)\n' >>"$tests/CMakeLists.txt"
cmake -S "$tests" -B "$tests/build" >/dev/null
expect pass "test run of a tree with a passing test" bash "$scripts/run-tests.sh" "$tests/build"

# The fuzz runner, with stand-ins that print what a libFuzzer target prints at its end.
fuzz="$root/fuzz"
mkdir -p "$fuzz/seeds"
stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$fuzz/$1"
  chmod +x "$fuzz/$1"
}
stand_in runs_some 'echo "stat::number_of_executed_units: 1234"; echo "Done 1234 runs"'
stand_in runs_none 'echo "stat::number_of_executed_units: 0"'
stand_in says_nothing 'true'
stand_in finds_a_fault 'echo "==1==ERROR: AddressSanitizer"; exit 1'
expect pass "fuzz target that ran inputs" \
  bash "$scripts/fuzz-target.sh" "$fuzz/runs_some" "$fuzz/seeds" 1 "$fuzz/work"
for target in runs_none says_nothing finds_a_fault; do
  expect fail "fuzz target $target" \
    bash "$scripts/fuzz-target.sh" "$fuzz/$target" "$fuzz/seeds" 1 "$fuzz/work"
done

# clang-tidy: a missing database, then a clean library, the same again from the cache, and a
# finding planted in a header that the cached source includes.
tidy="$root/tidy"
mkdir -p "$tidy"
export VORNIX_CACHE_DIR="$work/cache"
cat >"$tidy/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(planted CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(planted STATIC planted.cpp)
CMAKE
printf "Checks: '-*,modernize-use-nullptr'\nHeaderFilterRegex: '.*'\n" >"$tidy/.clang-tidy"
printf '#pragma once\nint* answer();\n' >"$tidy/planted.h"
printf '#include "planted.h"\nint* answer() { return nullptr; }\n' >"$tidy/planted.cpp"
expect fail "clang-tidy without a compilation database" \
  python3 "$scripts/check-tidy.py" "$tidy/build" "$tidy"
expect_output "no compilation database" "the missing database is named"
CXX=clang++ cmake -S "$tidy" -B "$tidy/build" -G Ninja >/dev/null
cmake --build "$tidy/build" >/dev/null
expect pass "clang-tidy of a clean source" python3 "$scripts/check-tidy.py" "$tidy/build" "$tidy"
expect_output "1 sources, 1 checked" "the clean source is checked"
expect pass "clang-tidy of the same source again" \
  python3 "$scripts/check-tidy.py" "$tidy/build" "$tidy"
expect_output "0 checked, 1 clean since their last check" "the unchanged source comes from the cache"
printf '#pragma once\nint* answer();\ninline int* planted() { return 0; }\n' >"$tidy/planted.h"
cmake --build "$tidy/build" >/dev/null
expect fail "clang-tidy of a finding planted in a header" \
  python3 "$scripts/check-tidy.py" "$tidy/build" "$tidy"
expect_output "[modernize-use-nullptr]" "the planted finding is reported"
printf '[{"directory": "%s", "command": "clang++ -c %s", "file": "%s", "output": "gone.o"}]\n' \
  "$tidy/build" "$tidy/gone.cpp" "$tidy/gone.cpp" >"$tidy/build/compile_commands.json"
expect fail "clang-tidy that cannot read its source" \
  python3 "$scripts/check-tidy.py" "$tidy/build" "$tidy"
printf '[]\n' >"$tidy/build/compile_commands.json"
expect fail "clang-tidy with no source in the database" \
  python3 "$scripts/check-tidy.py" "$tidy/build" "$tidy"

if ((failures > 0)); then
  echo "gates: $failures of the gates' own tests failed" >&2
  exit 1
fi
echo "gates: every gate fails where it checked nothing and finds what was planted"
