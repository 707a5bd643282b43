#!/usr/bin/env bash
# The end-to-end test: the real game in a real X server, played with real key events from the logo to its end.
#
#   scripts/test-e2e.sh [BUILD_DIR]      BUILD_DIR defaults to build/test
#
# Under Xvfb (no window manager) the game runs with SDL's disk audio driver. The keys of the playthrough script
# (tests/data/playthrough.script) go to its window through xdotool; before each key that ends a message's wait
# the test waits until the window shows what velmirath-replay's snapshot of the same moment shows, scaled to the
# window's 4:3 area as the window scales it, colour by colour within a tolerance. It then checks a resized
# window's black bars and picture, the picture after switching to full screen and back without a window manager,
# the melt's two seconds, the exit status 0, the recording's first notes against the replay's trace, and
# that the speaker played hardly any silence around the tune; then the window's further cases
# (scripts/test-e2e-window.sh).
# Without an X server it says SKIPPED and exits 0. The steps are shared with scripts/test-windows.sh, in
# scripts/e2e-common.sh.
set -euo pipefail -o errtrace

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
game=$build/velmirath
replay=$build/velmirath-replay
probe=$build/window-probe
playthrough=$root/tests/data/playthrough.script
failures=$build/e2e-failure
e2e_name=test-e2e
# shellcheck source=scripts/e2e-common.sh
source "$root/scripts/e2e-common.sh"

melt_ms=2000              # the melt's 700 steps are spread over two seconds
melt_tolerance_ms=200
max_lead_silence_ms=50    # the device opens for the first note, which sounds at once
max_tail_silence_ms=1000  # and closes a fifth of a second after the last, once its buffers have played

e2e_check_tools
[ -x "$game" ] && [ -x "$replay" ] && [ -x "$probe" ] ||
  { echo "test-e2e: build $game, $replay and $probe first" >&2; exit 1; }
e2e_prepare
e2e_start_x_server
main_display=$DISPLAY
# The game's remembered window lives in the run's own folder, not in the user's.
export XDG_CONFIG_HOME=$work/config
e2e_replay

# Full screen without a window manager, as in a kiosk: the X server leaves the window at its size, and after each
# switch, to full screen and back, the picture must fit the size the window has, not the screen's.
check_fullscreen_toggles() {  # SNAPSHOT
  local turn w h
  for turn in "to full screen" "back to a window"; do
    xdotool key F11
    read -r w h < <(window_size)
    reference "$1" "$w" "$h" "$work/ref-fullscreen.png"
    wait_for_screen "$work/ref-fullscreen.png" "$(basename "$1" .png) after switching $turn, in a window of $w x $h"
  done
  echo "test-e2e: the picture fitted the window's own ${w}x$h after switching to full screen and back"
}
e2e_at_resize_check_more() { check_fullscreen_toggles "$1"; }

# The melt keeps its time: from its first frame to the window's end, two seconds.
check_melt_time() {  # WHERE
  local took
  took=$("$probe" melt "$window" 20) || fail "the melt did not begin and end within 20 s of the credits ($1)"
  took=${took%.*}
  echo "test-e2e: the melt took $took ms $1"
  [ $((took - melt_ms)) -le "$melt_tolerance_ms" ] && [ $((melt_ms - took)) -le "$melt_tolerance_ms" ] ||
    fail "the melt took $took ms $1, not ${melt_ms} ms within $melt_tolerance_ms ms"
}

# The game itself.
started_ns=$(date +%s%N)
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.f32" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
e2e_find_window
e2e_make_references
e2e_play_through
reference "$work/credits.png" "$window_w" "$window_h" "$work/ref-credits.png"
wait_for_screen "$work/ref-credits.png" "the credits"
check_melt_time "in a window of ${window_w}x$window_h"
e2e_wait_for_exit "$started_ns"
e2e_check_tones

# The speaker's device opens with the first note and closes soon after the last: the recording is the tune with
# only a little silence around it, where a device opened at the start and closed late plays seconds of it.
read -r lead_ms tail_ms < <(awk -v rate="$sample_rate_hz" '
  { v = $1 < 0 ? -$1 : $1; if (v > 1e-6) { if (!first) first = NR; last = NR } }
  END { printf "%.0f %.0f\n", (first - 1) * 1000 / rate, (NR - last) * 1000 / rate }' "$work/samples.txt")
echo "test-e2e: the speaker played ${lead_ms} ms of silence before the tune and ${tail_ms} ms after it"
[ "$lead_ms" -le "$max_lead_silence_ms" ] || fail "the speaker played $lead_ms ms of silence before the first note"
[ "$tail_ms" -le "$max_tail_silence_ms" ] || fail "the speaker played $tail_ms ms of silence after the last note"

# The window's further cases: a large window, closing during the melt, a lost display.
# shellcheck source=scripts/test-e2e-window.sh
source "$root/scripts/test-e2e-window.sh"
echo "test-e2e: passed"
