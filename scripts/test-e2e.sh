#!/usr/bin/env bash
# The end-to-end test: the real game in a real X server, played with real key events from the logo to its end.
#
#   scripts/test-e2e.sh [BUILD_DIR]      BUILD_DIR defaults to build/test
#
# Under Xvfb (no window manager) the game runs with SDL's disk audio driver. The keys of the playthrough script
# (tests/data/playthrough.script) go to its window through xdotool; before each key that ends a message's wait
# the test waits until the window shows what velmirath-replay's snapshot of the same moment shows, scaled to the
# window's 4:3 area as the window scales it, colour by colour within a tolerance. It then checks a resized
# window's black bars and picture, the exit status 0, and the recording's first notes against the replay's trace.
# Without an X server it says SKIPPED and exits 0. The steps are shared with scripts/test-windows.sh, in
# scripts/e2e-common.sh.
set -euo pipefail -o errtrace

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
game=$build/velmirath
replay=$build/velmirath-replay
playthrough=$root/tests/data/playthrough.script
failures=$build/e2e-failure
e2e_name=test-e2e
# shellcheck source=scripts/e2e-common.sh
source "$root/scripts/e2e-common.sh"

e2e_check_tools
[ -x "$game" ] && [ -x "$replay" ] || { echo "test-e2e: build $game and $replay first" >&2; exit 1; }
e2e_prepare
e2e_start_x_server
e2e_replay

# The game itself.
started_ns=$(date +%s%N)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.f32" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
e2e_find_window
e2e_make_references
e2e_play_through
e2e_wait_for_exit "$started_ns"
e2e_check_tones
echo "test-e2e: passed"
