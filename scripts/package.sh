#!/usr/bin/env bash
# Builds the optimised program and its Debian package, and prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release >&2
output="$PWD/build/release/package"
rm -rf "$output"
cpack --config build/release/CPackConfig.cmake -B "$output" >&2
ls "$output"/vornix_*.deb
