#!/usr/bin/env bash
# Fails on any include in src/ that runs against the layers' order: each layer may include only itself and the
# layers below it, hosts know the host interface alone, the game sees only the console's public headers, and the
# machines' own headers (SDL's, Emscripten's, the speech service's, Windows') stay in their hosts' files.
#
#   scripts/check-layers.sh [SRC_DIR]      (default: the project's src/)
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
src=${src%/}

# Every source file as FILE:0:, then every include line as FILE:LINE:TEXT, read by one awk program that knows
# the layers.
{
  find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%p:0:\n'
  find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' /dev/null || true
} |
  awk -v src="$src/" '
  # The console headers that the layers above it may include; the others are its own.
  BEGIN {
    split("attach.h draw.h fatal.h keyboard.h narration.h screen.h screen_text.h timing.h trace.h tune.h", names, " ")
    for (i in names) console_public["console/" names[i]] = 1
    # What each layer may include, itself among them.
    allowed["base"] = "base"
    allowed["host"] = "base host"
    allowed["host-common"] = "base host host-common"
    allowed["host-sdl"] = "base host host-common host-sdl"
    allowed["host-headless"] = "base host host-common host-headless"
    allowed["host-web"] = "base host host-common host-web"
    allowed["host-speech"] = "base host host-speech"
    allowed["console"] = "base host console console-internal"
    allowed["art"] = "base host console art"
    allowed["game"] = "base host console art game"
    allowed["replay"] = "base host console art game host-headless replay"
    allowed["programs"] = "base host console art game host-sdl host-headless host-web host-speech replay programs"
  }
  function layer_of(path) {
    if (path ~ /^base\//) return "base"
    if (path == "host/host.h" || path == "host/units.h") return "host"
    if (path ~ /^host\/common\//) return "host-common"
    if (path ~ /^host\/sdl\//) return "host-sdl"
    if (path ~ /^host\/headless\//) return "host-headless"
    if (path ~ /^host\/web\//) return "host-web"
    if (path ~ /^host\/speech\//) return "host-speech"
    if (path ~ /^console\//) return (path in console_public) ? "console" : "console-internal"
    if (path ~ /^art\//) return "art"
    if (path ~ /^(screens|home|worlds|ending|game)\//) return "game"
    if (path ~ /^replay\//) return "replay"
    if (path ~ /^programs\//) return "programs"
    return "unknown"
  }
  function report(message) { print message; failures++ }
  {
    first = index($0, ":"); file = substr($0, 1, first - 1); rest = substr($0, first + 1)
    second = index(rest, ":"); line = substr(rest, 1, second - 1); text = substr(rest, second + 1)
    relative = substr(file, length(src) + 1)
    from = layer_of(relative)
    if (from == "console-internal") from = "console"
    if (!(relative in seen)) {
      seen[relative] = 1
      if (from == "unknown") report(relative ": a file outside every layer")
    }
    if (from == "unknown" || text !~ /^[[:space:]]*#[[:space:]]*include/) next
    if (match(text, /"[^"]+"/)) {
      included = substr(text, RSTART + 1, RLENGTH - 2)
      to = layer_of(included)
      if (index(" " allowed[from] " ", " " to " ") == 0) {
        report(relative ":" line ": the " from " layer includes \"" included "\" (" to ")")
      }
    } else if (text ~ /<SDL/ && from != "host-sdl") {
      report(relative ":" line ": SDL is included outside the window host")
    } else if (text ~ /<emscripten/ && from != "host-web" && from != "programs") {
      report(relative ":" line ": Emscripten is included outside the browser host")
    } else if (text ~ /<(libspeechd|dbus\/)/ && from != "host-speech") {
      report(relative ":" line ": the speech service is included outside the speech host")
    } else if (tolower(text) ~ /<(windows|sapi)\.h>/ && relative !~ /_windows\.cpp$/) {
      # The headers of Windows stay in the files that stand for Windows beside their POSIX twins.
      report(relative ":" line ": the headers of Windows are included outside a *_windows.cpp file")
    }
  }
  END {
    if (failures > 0) { print "check-layers: " failures " include(s) against the layers'"'"' order"; exit 1 }
  }'
