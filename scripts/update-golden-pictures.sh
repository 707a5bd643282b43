#!/usr/bin/env bash
# Writes the golden pictures of the tests anew from the pictures as they are now drawn: run it on purpose, after
# changing a picture table, and look at every picture it changed before committing them.
#
#   scripts/update-golden-pictures.sh [BUILD_DIR]      (default: build/debug, the fast loop's)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
cmake --build "$build" --target picture-png velmirath-replay >/dev/null
golden=tests/data/pictures
mkdir -p "$golden"
"$build/velmirath-replay" --dump-pictures | cut -d' ' -f1 | uniq | while read -r id; do
  "$build/picture-png" "$id" "$golden/$id.png"
done
git status --short -- "$golden"
