#!/usr/bin/env bash
# Sets everything up, builds Vornix and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
jobs="$(nproc)"

bash scripts/build.sh ci
ctest --preset ci --parallel "$jobs"
