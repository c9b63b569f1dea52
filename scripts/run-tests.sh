#!/usr/bin/env bash
# Runs the tests of a built tree with CTest, one per core at a time; fails when a test fails and
# when it ran no test at all. Usage: run-tests.sh BUILD_DIR [CTEST_OPTION...]
set -euo pipefail
build="$1"
shift
ctest --test-dir "$build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
