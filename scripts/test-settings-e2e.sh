#!/usr/bin/env bash
# The window program remembers its window: a size given by the player is written on a clean end and the next
# run opens at it; a damaged file gives one warning and the defaults; a file marked as UTF-8 is read; a size that
# another client gave the window beyond the accepted range is saved within it, and a window far larger than the
# screen costs no more memory than the screen; a file that cannot be read is warned of and left as it is.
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
huge_size="20000 16000"  # without a window manager any client may size the window so
tiny_size="300 200"
max_huge_rss_kib=$((150 * 1024))  # the picture drawn at the screen's size, not at the window's 1.2 GiB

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

window_geometry() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# A file an editor saved with a byte-order mark: read as it is, without a word.
printf '\xef\xbb\xbffullscreen=false\r\nwindow_width=800\r\nwindow_height=600\r\n' >"$settings"
start_game
sleep 0.5
[ "$(window_geometry)" = 800x600 ] || fail "a file with a byte-order mark opened the window at $(window_geometry)"
[ ! -s "$work/err.txt" ] || fail "a file with a byte-order mark said: $(cat "$work/err.txt")"

# Another client sizes the window far beyond the screen: the memory stays the screen's, and the size saved is
# one the next start takes; then far below the smallest size.
# shellcheck disable=SC2086
xdotool windowsize "$window" $huge_size
sleep 2
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
echo "test-settings-e2e: $rss_kib KiB resident in a window of ${huge_size/ /x}"
[ "$rss_kib" -le "$max_huge_rss_kib" ] ||
  fail "a window of ${huge_size/ /x} took $rss_kib KiB resident, more than $max_huge_rss_kib"
end_cleanly
grep -qx 'window_width=16384' "$settings" && grep -qx 'window_height=16000' "$settings" ||
  fail "after a window of ${huge_size/ /x} the settings hold $(tr '\n' ' ' <"$settings")"
start_game
# shellcheck disable=SC2086
xdotool windowsize "$window" $tiny_size
[ ! -s "$work/err.txt" ] || fail "the settings saved after a huge window said: $(cat "$work/err.txt")"
end_cleanly
grep -qx 'window_width=320' "$settings" && grep -qx 'window_height=240' "$settings" ||
  fail "after a window of ${tiny_size/ /x} the settings hold $(tr '\n' ' ' <"$settings")"
start_game
sleep 0.5
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=
[ ! -s "$work/err.txt" ] || fail "the settings saved after a tiny window said: $(cat "$work/err.txt")"

# A file that cannot be read (here a link to itself): one warning, and a clean end leaves it as it was.
rm "$settings"
ln -s settings.ini "$settings"
start_game
# shellcheck disable=SC2086
xdotool windowsize "$window" $player_size
end_cleanly
[ "$(readlink "$settings")" = settings.ini ] || fail "a clean end replaced the settings that could not be read"
[ "$(wc -l <"$work/err.txt")" -eq 1 ] && grep -q "^velmirath: ignoring the settings in .*leaving the file as it is" \
  "$work/err.txt" || fail "settings that could not be read said: $(cat "$work/err.txt")"
echo "test-settings-e2e: passed (a size remembered on a clean end and opened at, a damaged file's one warning," \
  "a marked file read, sizes out of range saved within it, $rss_kib KiB in a huge window, an unreadable file kept)"
