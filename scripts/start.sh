#!/usr/bin/env bash
# Sets everything up, builds Vornix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release
exec build/release/app/vornix "$@"
