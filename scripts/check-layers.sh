#!/usr/bin/env bash
# Fails on any include in src/ that runs against the layers' order: each layer may include only itself and the
# layers below it, hosts know the host interface alone, the game sees only the console's public headers, and the
# machines' own headers (SDL's, Emscripten's, Windows') stay in their hosts' files.
#
#   scripts/check-layers.sh [SRC_DIR]      (default: the project's src/)
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

# The console's headers that the layers above it may include; the others are its own.
console_public="attach.h draw.h fatal.h keyboard.h screen.h timing.h trace.h tune.h"

# Sets layer to the layer of a path under src/, for a source file and for an include alike.
layer_of() {
  case "$1" in
    base/*) layer=base ;;
    host/host.h | host/units.h) layer=host ;;
    host/common/*) layer=host-common ;;
    host/sdl/*) layer=host-sdl ;;
    host/headless/*) layer=host-headless ;;
    host/web/*) layer=host-web ;;
    console/*)
      if [[ " $console_public " == *" ${1#console/} "* ]]; then layer=console; else layer=console-internal; fi ;;
    art/*) layer=art ;;
    screens/* | home/* | worlds/* | ending/* | game/*) layer=game ;;
    replay/*) layer=replay ;;
    programs/*) layer=programs ;;
    *) layer=unknown ;;
  esac
}

# What each layer may include, itself among them.
declare -A allowed_for=(
  [base]="base"
  [host]="base host"
  [host-common]="base host host-common"
  [host-sdl]="base host host-common host-sdl"
  [host-headless]="base host host-common host-headless"
  [host-web]="base host host-common host-web"
  [console]="base host console console-internal"
  [art]="base host console art"
  [game]="base host console art game"
  [replay]="base host console art game host-headless replay"
  [programs]="base host console art game host-sdl host-headless host-web replay programs"
)

failures=0
while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  layer_of "$relative"
  from=$layer
  [ "$from" = console-internal ] && from=console
  if [ "$from" = unknown ]; then
    echo "$relative: a file outside every layer"
    failures=$((failures + 1))
    continue
  fi
  allowed=" ${allowed_for[$from]} "
  while IFS= read -r line; do
    [[ "${line#*:}" =~ \"([^\"]+)\" ]] && included=${BASH_REMATCH[1]}
    layer_of "$included"
    to=$layer
    if [[ "$allowed" != *" $to "* ]]; then
      echo "$relative:${line%%:*}: the $from layer includes \"$included\" ($to)"
      failures=$((failures + 1))
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  # The machines' own libraries stay inside their hosts.
  if [ "$from" != host-sdl ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' "$file"; then
    echo "$relative: SDL is included outside the window host"
    failures=$((failures + 1))
  fi
  if [ "$from" != host-web ] && [ "$from" != programs ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<emscripten' "$file"; then
    echo "$relative: Emscripten is included outside the browser host"
    failures=$((failures + 1))
  fi
  # Windows' own headers stay in the files that stand for Windows beside their POSIX twins.
  if [[ "$relative" != *_windows.cpp ]] && grep -qiE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<windows\.h>' "$file"; then
    echo "$relative: Windows' headers are included outside a *_windows.cpp file"
    failures=$((failures + 1))
  fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$failures" -ne 0 ]; then
  echo "check-layers: $failures include(s) against the layers' order"
  exit 1
fi
