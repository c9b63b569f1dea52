#!/usr/bin/env bash
# Builds the optimised program and its Debian package, and prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
cmake --preset release >/dev/null
# The package holds the programs and the icons only, so the tests need not be built for it.
cmake --build --preset release --target vornix vornix-check vornix_icons >&2
output="$PWD/build/release/package"
rm -rf "$output"
cpack --config build/release/CPackConfig.cmake -B "$output" >&2
ls "$output"/vornix_*.deb
