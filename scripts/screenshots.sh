#!/usr/bin/env bash
# Builds Vornix and takes pictures of its windows on a virtual display, into docs/screenshots/:
# the splash window, the main window with each of its four tabs, the About and How to Use windows,
# the Key Map with the menu on a key, and the Check Scripts window.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/install-dependencies.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target vornix-screenshots
mkdir -p docs/screenshots
env -u QT_QPA_PLATFORM xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
  "build/$preset/tests/ui/vornix-screenshots" docs/screenshots
