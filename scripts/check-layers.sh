#!/usr/bin/env bash
# Fails when a source includes a header of a layer above its own. Each layer may include its own
# headers and those of the layers listed for it; tests/ and bench/ may include any.
# Usage: check-layers.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

declare -A allowed=(
  [text]="text"
  [documents]="text documents"
  [game]="text game"
  [composer]="text documents game composer"
  [check]="text documents game check"
  [ui]="text documents game composer ui"
  [app]="text documents game composer ui app"
)
layers="${!allowed[*]}"

# Here-strings rather than process substitution: a fresh machine's chroot may have no /dev/fd.
files=0
failures=0
for layer in $layers; do
  [ -d "$layer" ] || continue
  sources="$(find "$layer" -type f \( -name '*.h' -o -name '*.cpp' \))"
  [ -n "$sources" ] || continue
  while IFS= read -r file; do
    files=$((files + 1))
    includes="$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")"
    while IFS= read -r included; do
      folder="${included%%/*}"
      # A header named without a folder is its own layer's; one in a folder that is no layer
      # (Qt's, the standard library's) is none of this check's business.
      [[ "$included" == */* ]] || continue
      [[ " $layers " == *" $folder "* ]] || continue
      if [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
        echo "$file includes $included: $layer may include only ${allowed[$layer]}" >&2
        failures=$((failures + 1))
      fi
    done <<<"$includes"
  done <<<"$sources"
done

if ((files == 0)); then
  echo "layers: no source found under $PWD" >&2
  exit 1
fi
if ((failures > 0)); then
  echo "layers: $failures include(s) go up a layer" >&2
  exit 1
fi
echo "layers: $files sources include only their own layer and those below it"
