#!/usr/bin/env bash
# Fails on any include that runs against the layers' order: in src/, each layer may include only itself and the
# layers below it, hosts know the host interface alone, the game sees only the console's public headers, and the
# machines' own headers (SDL's, Emscripten's, the speech service's, Windows') stay in their hosts' files. The folders beside src/ are
# read too: tools/ may include what the programs may (the console's own headers not among them), tests/, fuzz/
# and bench/ may include every layer, the console's own headers too, since they look inside what they check; each
# of the three may include its own folder's headers by their bare names, which src/ never does.
#
#   scripts/check-layers.sh [ROOT]      (default: the project's root, which holds src/ and the folders beside it)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
root=${root%/}
folders=()
for folder in src tools tests fuzz bench; do
  if [[ -d "$root/$folder" ]]; then folders+=("$root/$folder"); fi
done

# Every source file as FILE:0:, then every include line as FILE:LINE:TEXT, read by one awk program that knows
# the layers.
{
  find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%p:0:\n'
  find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' /dev/null || true
} |
  awk -v root="$root/" '
  # The console headers that the layers above it may include; the others are its own.
  BEGIN {
    split("attach.h draw.h fatal.h keyboard.h narration.h screen.h screen_text.h timing.h trace.h trace_tee.h tune.h", names, " ")
    for (i in names) console_public["console/" names[i]] = 1
    # What each layer may include, itself among them.
    allowed["base"] = "base"
    allowed["host"] = "base host"
    allowed["host-common"] = "base host host-common"
    allowed["host-sdl"] = "base host host-common host-sdl"
    allowed["host-headless"] = "base host host-common host-headless"
    allowed["host-web"] = "base host host-common host-web"
    allowed["host-speech"] = "base host host-speech"
    allowed["host-text"] = "base host host-common host-text"
    allowed["console"] = "base host console console-internal"
    allowed["art"] = "base host console art"
    allowed["game"] = "base host console art game"
    allowed["replay"] = "base host console art game host-headless replay"
    allowed["programs"] = "base host console art game host-sdl host-headless host-web host-speech host-text replay programs"
    # Beside src/: the tools as the programs, the checks and measurements with the console internals too.
    allowed["tools"] = allowed["programs"] " tools"
    allowed["tests"] = allowed["programs"] " host-common console-internal tests"
    allowed["fuzz"] = allowed["programs"] " host-common console-internal fuzz"
    allowed["bench"] = allowed["programs"] " host-common console-internal bench"
    sdl_allowed["host-sdl"] = sdl_allowed["tests"] = sdl_allowed["bench"] = 1
  }
  function layer_of(path) {
    if (path ~ /^base\//) return "base"
    if (path == "host/host.h" || path == "host/units.h") return "host"
    if (path ~ /^host\/common\//) return "host-common"
    # The folder host/NAME/ of a machine is the layer host-NAME, which needs its row in the table above.
    if (match(path, /^host\/[a-z_]+\//)) return "host-" substr(path, 6, RLENGTH - 6)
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
    relative = substr(file, length(root) + 1)
    folder = substr(relative, 1, index(relative, "/") - 1)
    from = folder == "src" ? layer_of(substr(relative, 5)) : folder  # beside src/: tools, tests, fuzz or bench
    if (from == "console-internal") from = "console"
    if (!(relative in seen)) {
      seen[relative] = 1
      if (from == "unknown") report(relative ": a file outside every layer")
    }
    if (from == "unknown" || text !~ /^[[:space:]]*#[[:space:]]*include/) next
    if (match(text, /"[^"]+"/)) {
      included = substr(text, RSTART + 1, RLENGTH - 2)
      if (index(included, "/") == 0) {
        to = (from ~ /^(tools|tests|fuzz|bench)$/) ? from : "unknown"  # a header of the same folder
      } else {
        to = layer_of(included)
      }
      if (index(" " allowed[from] " ", " " to " ") == 0) {
        report(relative ":" line ": the " from " layer includes \"" included "\" (" to ")")
      }
    } else if (text ~ /<SDL/ && !(from in sdl_allowed)) {
      report(relative ":" line ": SDL is included outside the window host, its tests and benchmarks")
    } else if (text ~ /<emscripten/ && from != "host-web" && from != "programs") {
      report(relative ":" line ": Emscripten is included outside the browser host")
    } else if (text ~ /<(libspeechd|dbus\/)/ && from != "host-speech" && from != "tests") {
      report(relative ":" line ": the speech service is included outside the speech host")
    } else if (tolower(text) ~ /<(windows|sapi)\.h>/ && relative !~ /_windows\.cpp$/) {
      # The headers of Windows stay in the files that stand for Windows beside their POSIX twins.
      report(relative ":" line ": the headers of Windows are included outside a *_windows.cpp file")
    }
  }
  END {
    if (failures > 0) { print "check-layers: " failures " include(s) against the layers'"'"' order"; exit 1 }
  }'
