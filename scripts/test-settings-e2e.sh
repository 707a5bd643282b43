#!/usr/bin/env bash
# The window program remembers its window: a size given by the player is written on a clean end and the next
# run opens at it; a damaged file gives one warning and the defaults.
#
#   scripts/test-settings-e2e.sh [BUILD_DIR]      BUILD_DIR defaults to build/test
#
# Runs under Xvfb (without an X server it says SKIPPED and exits 0); SDL's dummy sound driver.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
game=$build/velmirath
title_keys_s=18      # the logo and the whole title tune take about 13 s; Shift ends the title's wait after them
player_size="800 600"

failures=$build/e2e-failure
e2e_name=test-settings-e2e
# The X server of its own and the scratch folder come from the end-to-end test's shared steps.
# shellcheck source=scripts/e2e-common.sh
source "$root/scripts/e2e-common.sh"
e2e_prepare
e2e_start_x_server
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
settings=$XDG_CONFIG_HOME/velmirath/settings.ini

start_game() {
  "$game" "$@" 2>"$work/err.txt" &
  game_pid=$!
  e2e_find_window
}

# Ends the game cleanly: past the title, Ctrl+C in the first location's entry, then a key for "Hit any key".
end_cleanly() {
  local until=$((SECONDS + title_keys_s))
  while [ $SECONDS -lt $until ]; do xdotool key --window "$window" shift; sleep 0.5; done
  xdotool key --window "$window" ctrl+c
  local status=0
  for _ in $(seq 20); do
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool key --window "$window" Return 2>/dev/null || true
  done
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 1 ] || fail "the game broken off ended with status $status, not 1"
}

# A first run without settings: the player makes the window 800 x 600; a clean end remembers it.
start_game
# shellcheck disable=SC2086
xdotool windowsize "$window" $player_size
end_cleanly
[ -f "$settings" ] || fail "no settings were written at $settings"
grep -qx 'window_width=800' "$settings" && grep -qx 'window_height=600' "$settings" &&
  grep -qx 'fullscreen=false' "$settings" || fail "the settings hold $(tr '\n' ' ' <"$settings")"

# The next run opens at the remembered size; a signal's end leaves the file as it was.
start_game
sleep 0.5
geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$geometry" = 800x600 ] || fail "the second run opened at $geometry, not at the remembered 800x600"
before=$(cat "$settings")
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=
[ "$(cat "$settings")" = "$before" ] || fail "an end by a signal changed the settings"

# A damaged file: one warning line, the default size (1024 x 768 on this screen).
printf 'window_width=800\nwindow_height=lots\n' >"$settings"
start_game
sleep 0.5
geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=
[ "$geometry" = 1024x768 ] || fail "with a damaged file the window opened at $geometry, not at the default"
[ "$(wc -l <"$work/err.txt")" -eq 1 ] && grep -q '^velmirath: ignoring the settings in ' "$work/err.txt" ||
  fail "a damaged file said: $(cat "$work/err.txt")"
echo "test-settings-e2e: passed (a size remembered on a clean end and opened at, a damaged file's one warning)"
