#!/usr/bin/env bash
# Fails when a tracked C++ file of the clone (or of the given git work tree) differs from what
# clang-format makes of it with the project's .clang-format, and when there is no file to check;
# `clang-format -i FILE` fixes one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
count="$(git ls-files '*.h' '*.cpp' | wc -l)"
if ((count == 0)); then
  echo "format: no tracked C++ file under $PWD" >&2
  exit 1
fi
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
echo "format: $count tracked C++ files are clang-formatted"
