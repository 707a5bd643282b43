# The window's further end-to-end cases, sourced by scripts/test-e2e.sh once the playthrough has passed; they use
# its functions (fail, reference, wait_for_screen, window_size, check_fullscreen_toggles, check_melt_time) and its
# variables (work, game, probe, window). Each starts the game afresh:
# - in a window of 2048 x 1536 on a 2560 x 1920 screen, drawn through SDL's renderer (OpenGL on Mesa's processor
#   driver in Xvfb): the picture after switching to full screen and back, and the melt's two seconds;
# - closing the window during the melt ends the program at once, with status 0;
# - a lost display (the window destroyed by another client, the connection killed, the X server gone) ends it
#   with one line of its own and status 1;
# - without a display, and without a sound device, standard error holds the program's own lines alone;
# - each renderer a player may name in SDL_RENDER_DRIVER shows the picture the processor's path shows after
#   switching to full screen and back without a window manager;
# - a storm of full-screen switches (many taps, a held key) never keeps the program from a close or SIGTERM,
#   without a window manager and under one (openbox), where full screen and back also leaves the window where it
#   stood.

large_screen_size=2560x1920x24  # a full-screen picture beyond the processor's share (window_picture.cpp)
title_reached_s=14              # the logo's 3 s and the title tune's 10.2 s, with room to spare
close_within_ms=250             # a frame or two, with room for a loaded machine; it used to be up to 2 s
exit_within_s=5
storm_taps=200            # a switch each, faster than any display follows
storm_hold_ms=2000        # the X server repeats a held key all that time
storm_end_within_ms=200   # a close or a signal is honoured within this, whatever the switches
chosen_renderers="software opengl"

# Starts the game on the current display; sets game_pid and window.
start_game() {  # LOG
  SDL_AUDIODRIVER=dummy "$game" >"$1" 2>&1 &
  game_pid=$!
  e2e_find_window
}

# Waits for the game to end by itself and checks its status and its standard error.
expect_end() {  # STATUS EXPECTED_STDERR WHAT
  e2e_await_exit "$exit_within_s" "after $3"
  [ "$exit_status" -eq "$1" ] || fail "the game ended with status $exit_status after $3, not $1: $(cat "$work/case.log")"
  [ "$(cat "$work/case.log")" = "$2" ] || fail "after $3 the game wrote: $(cat "$work/case.log")"
}

# From the title (the caller waits until it shows) straight to the credits: a number and Enter on each screen,
# Shift for each message.
play_to_the_credits() {
  local key
  "$probe" until-change "$window" Shift_L 10 || fail "the title's wait did not end with Shift"
  for key in 3 1 1 1 1 1 3 1 2; do xdotool type -- "$key"; xdotool key Return; done  # to the tree of the leaf
  sleep 0.5
  "$probe" until-change "$window" Shift_L 10 || fail "the leaf's message stayed"
  for key in 4 4 1; do xdotool type -- "$key"; xdotool key Return; done  # home, the dark world, its cave
  sleep 0.5
  "$probe" until-change "$window" Shift_L 10 || fail "the finale's message stayed"
  reference "$work/credits.png" "$window_w" "$window_h" "$work/ref-credits.png"
  wait_for_screen "$work/ref-credits.png" "the credits in a window of ${window_w}x$window_h"
}

# The large window: drawn by the renderer, switched to full screen and back at the title, then the melt.
e2e_launch_x_server "$large_screen_size" fail
start_game "$work/case.log"
read -r window_w window_h < <(window_size)
sleep "$title_reached_s"
check_fullscreen_toggles "$work/title.png"
play_to_the_credits
check_melt_time "in a window of ${window_w}x$window_h, through the renderer"
expect_end 0 "" "the melt in the large window"

# Closing the window during the melt, on the first X server.
export DISPLAY=$main_display
start_game "$work/case.log"
read -r window_w window_h < <(window_size)
sleep "$title_reached_s"
play_to_the_credits
closed_after_ms=$("$probe" melt "$window" 20 close) || fail "the window did not go when closed during the melt"
closed_after_ms=${closed_after_ms%.*}
echo "test-e2e: closed during the melt, the window went after $closed_after_ms ms"
[ "$closed_after_ms" -le "$close_within_ms" ] ||
  fail "the window went $closed_after_ms ms after it was closed during the melt, not within $close_within_ms ms"
expect_end 0 "" "closing the window during the melt"

# A lost display, at the title while the tune plays and the speaker's device is open.
lost_display_line="velmirath: the display went away"
start_game "$work/case.log"
sleep 4
"$probe" destroy "$window" || fail "the window could not be destroyed from outside"
expect_end 1 "$lost_display_line" "another client destroyed the window"
start_game "$work/case.log"
sleep 4
xdotool windowkill "$window"
expect_end 1 "$lost_display_line" "the X server closed the connection"
e2e_launch_x_server "$screen_size" fail
start_game "$work/case.log"
sleep 4
kill "$x_server_pid"
expect_end 1 "$lost_display_line" "the X server went away"
export DISPLAY=$main_display
echo "test-e2e: a lost display ended the game with status 1 and the one line \"$lost_display_line\""

# Without a display: the one line of the program's own, whatever the environment names that is not there.
no_display_line="velmirath: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)"
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done
for environment in "DISPLAY=:$free_display" "WAYLAND_DISPLAY=velmirath-none" \
                   "DISPLAY=:$free_display WAYLAND_DISPLAY=velmirath-none"; do
  status=0
  # shellcheck disable=SC2086  # the environment is words on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER $environment "$game" \
    >"$work/case.log" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "with $environment and no display behind it the game ended with status $status"
  [ "$(cat "$work/case.log")" = "$no_display_line" ] ||
    fail "with $environment and no display behind it the game wrote: $(cat "$work/case.log")"
done
echo "test-e2e: without a display the game wrote only \"$no_display_line\" and ended with status 1"

# Without a sound device (where this machine has none): the tune plays silently and says nothing.
if [ -e /dev/dsp ] || [ -e /run/pulse/native ] || compgen -G "/dev/snd/pcmC*D*p" >/dev/null; then
  echo "test-e2e: this machine has a sound device, so the game without one is not tried"
else
  empty_runtime_dir=$(mktemp -d "$work/runtime.XXXXXX")
  env -u SDL_AUDIODRIVER -u PULSE_SERVER XDG_RUNTIME_DIR="$empty_runtime_dir" "$game" >"$work/case.log" 2>&1 &
  game_pid=$!
  e2e_find_window
  sleep 5  # into the title tune
  kill -TERM "$game_pid"
  expect_end 143 "" "SIGTERM during the title tune without a sound device"
  echo "test-e2e: without a sound device the tune played silently with nothing on standard error"
fi

# Each renderer a player may choose: the picture after switching to full screen and back without a window manager
# is the one the processor's path shows, at the window's own size; and so it is when the game starts in full
# screen there.
export DISPLAY=$main_display
for renderer in $chosen_renderers "software --fullscreen"; do
  read -r renderer_name start_option <<<"$renderer"  # the renderer's name, and an option after it
  SDL_RENDER_DRIVER=$renderer_name SDL_AUDIODRIVER=dummy "$game" ${start_option:+"$start_option"} \
    >"$work/case.log" 2>&1 &
  game_pid=$!
  e2e_find_window
  read -r window_w window_h < <(window_size)
  sleep "$title_reached_s"
  echo "test-e2e: through SDL's $renderer_name renderer${start_option:+, started with $start_option}:"
  reference "$work/title.png" "$window_w" "$window_h" "$work/ref-title.png"
  wait_for_screen "$work/ref-title.png" "the title through the $renderer renderer, in a window of ${window_w}x$window_h"
  check_fullscreen_toggles "$work/title.png"
  kill -TERM "$game_pid"
  expect_end 143 "" "SIGTERM after the switches through the $renderer renderer"
done

# A storm of switches, then a close or SIGTERM: honoured at once, each time on a fresh game at its logo.
switch_storms() {  # WHERE
  local presses end took
  for end in close term; do
    for presses in "$storm_taps" "hold-$storm_hold_ms"; do
      start_game "$work/case.log"
      sleep 1
      took=$("$probe" storm "$window" "$game_pid" F11 "$presses" "$end") ||
        fail "the window did not go within 30 s of a $end after $presses switches $1"
      took=${took%.*}
      [ "$took" -le "$storm_end_within_ms" ] ||
        fail "after $presses switches $1 the window went $took ms after a $end, not within $storm_end_within_ms ms"
      e2e_await_exit "$exit_within_s" "the $end after the switches"
      echo "test-e2e: after $presses full-screen switches $1 a $end ended the game in $took ms"
    done
  done
}
switch_storms "without a window manager"

# Under a window manager: the storms again, and full screen and back leaves the window where it stood.
command -v openbox >/dev/null || fail "openbox is missing (scripts/install-dependencies.sh installs it)"
e2e_launch_x_server "$screen_size" fail
openbox >"$work/openbox.log" 2>&1 &
window_manager_pid=$!
x_server_pids+=("$window_manager_pid")  # stopped with the X servers
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
switch_storms "under a window manager"
start_game "$work/case.log"
xdotool windowmove --sync "$window" 150 70
window_place() { xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'; }
placed=$(window_place)
for turn in "to full screen" "back to a window"; do
  before=$(window_place)
  xdotool key --window "$window" F11
  for _ in $(seq 100); do [ "$(window_place)" != "$before" ] && break; sleep 0.05; done
  [ "$(window_place)" != "$before" ] || fail "under a window manager the window stayed at $before switching $turn"
done
sleep 0.5
[ "$(window_place)" = "$placed" ] ||
  fail "full screen and back under a window manager left the window at $(window_place), not at $placed"
kill -TERM "$game_pid"
expect_end 143 "" "SIGTERM under a window manager"
echo "test-e2e: full screen and back under a window manager put the window back at $placed"
export DISPLAY=$main_display
