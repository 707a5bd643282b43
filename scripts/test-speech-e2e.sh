#!/usr/bin/env bash
# The window program speaks: the real game in a real X server, talking to a speech service over the protocol
# speech-dispatcher speaks (a small server of the tests' own, tests/tools/ssip_server.py, at SPEECHD_ADDRESS).
#
#   scripts/test-speech-e2e.sh [BUILD_DIR]      BUILD_DIR defaults to build/test
#
# With --speech the whole playthrough is played as scripts/test-e2e.sh plays it, the window matching the replay's
# snapshots: every screen is spoken in the order the game shows it, each cutting off the one before, and "Press any
# key." comes once for each wait for a key. F2 switches speech off, says so and is remembered; the next start keeps
# quiet, and a desktop's screen reader starts speech by itself; the window's title says "press any key" at the
# waits. A service that is not there, one that never answers and one that dies mid-game each cost at most one line
# on standard error, and the game plays on at its pace.
# Without an X server it says SKIPPED and exits 0.
set -euo pipefail -o errtrace

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
game=$build/velmirath
replay=$build/velmirath-replay
playthrough=$root/tests/data/playthrough.script
ssip_server=$root/tests/tools/ssip_server.py
failures=$build/e2e-failure
e2e_name=test-speech-e2e
# shellcheck source=scripts/e2e-common.sh
source "$root/scripts/e2e-common.sh"
resized_at_sync=0  # the window's sizes are test-e2e.sh's business
speech_wait_s=20   # the logo and the title tune come before the first screen's words

e2e_check_tools
command -v python3 >/dev/null || { echo "$e2e_name: python3 is missing" >&2; exit 1; }
[ -x "$game" ] && [ -x "$replay" ] || { echo "$e2e_name: build $game and $replay first" >&2; exit 1; }
e2e_prepare
e2e_start_x_server
export XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy VELMIRATH_SCREEN_READER=0
settings=$XDG_CONFIG_HOME/velmirath/settings.ini
e2e_replay

server_pid=
e2e_cleanup_more() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; }

# A speech service of the tests' own in MODE (answer, silent, die-after N), its log at LOG.
start_service() {  # LOG MODE...
  [ -n "$server_pid" ] && { kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; }
  rm -f "$work/ssip.sock"
  : >"$1"
  local log=$1
  shift
  python3 "$ssip_server" "$work/ssip.sock" "$log" --mode "$@" &
  server_pid=$!
  for _ in $(seq 100); do [ -S "$work/ssip.sock" ] && break; sleep 0.05; done
  [ -S "$work/ssip.sock" ] || fail "the speech service of the tests did not start"
  export SPEECHD_ADDRESS=unix_socket:$work/ssip.sock
}

start_game() {  # ARGUMENTS...
  "$game" "$@" >"$work/game.log" 2>"$work/err.txt" &
  game_pid=$!
  e2e_find_window
}

wait_for_line() {  # LOG LINE WHAT
  local deadline=$((SECONDS + speech_wait_s))
  until grep -qxF -- "$2" "$1"; do
    [ $SECONDS -lt $deadline ] || fail "the speech service never heard $3 ($(tail -3 "$1" | tr '\n' '|'))"
    sleep 0.05
  done
}

# Breaks the game off in an entry and presses the key "Hit any key to return to system" waits for: a clean end,
# which remembers the settings.
break_off() {
  xdotool key ctrl+c
  for _ in $(seq 40); do
    sleep 0.25
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool key Return 2>/dev/null || true
  done
  e2e_await_exit 10 "after Ctrl+C"
  [ "$exit_status" -eq 1 ] || fail "the game broken off ended with status $exit_status, not 1"
}

at_most_one_line_said() {  # WHAT
  [ "$(wc -l <"$work/err.txt")" -le 1 ] || fail "$1 said more than one line: $(cat "$work/err.txt")"
}

# ---- The whole game, spoken.
start_service "$work/speech.log" answer
started_ns=$(date +%s%N)
start_game --speech
e2e_make_references
e2e_play_through
e2e_wait_for_exit "$started_ns"
[ ! -s "$work/err.txt" ] || fail "speaking said on standard error: $(cat "$work/err.txt")"

# The screens' first lines in the order the replay shows them (the logo's name, then each screen's title), and
# the waits for a key, against what the service heard in that order.
awk '
  /^[0-9.]+ (cls|mode) / || /^[0-9.]+ cls$/ { fresh = 1; next }
  fresh && /^[0-9.]+ print / { sub(/^[0-9.]+ print [0-9]+ [0-9]+ [0-9]+ "/, ""); sub(/ *"$/, ""); sub(/^ +/, ""); print; fresh = 0 }
' "$work/replay.trace" | awk 'NF' | uniq >"$work/titles.txt"
grep '^speak ' "$work/speech.log" | sed 's/^speak //' >"$work/spoken.txt"
awk 'NR == FNR { titles[++n] = $0; next }
     i < n && index($0, titles[i + 1]) { i++ }
     END { if (i < n) { print "missing in order: " titles[i + 1]; exit 1 } }' \
  "$work/titles.txt" "$work/spoken.txt" >"$work/order.txt" || fail "the screens were not spoken in order: $(cat "$work/order.txt")"
waits=$(grep -cE '^[0-9.]+ wait-begin (0|[0-9]{4,})$' "$work/replay.trace")
prompts=$(grep -cxF 'Press any key.' "$work/spoken.txt")
[ "$prompts" -eq "$waits" ] || fail "'Press any key.' was said $prompts times for $waits waits for a key"
# Each screen cuts off what was being said before it.
awk '/^speak / && prev != "cancel" && $0 ~ /\. 1 = / { bad = $0 } { prev = $0 } END { if (bad) { print bad; exit 1 } }' \
  "$work/speech.log" >"$work/uncut.txt" || fail "a screen was spoken without cutting off the one before: $(cat "$work/uncut.txt")"
echo "$e2e_name: the playthrough's $(wc -l <"$work/titles.txt") screens were spoken in order, each cutting off the last, with 'Press any key.' at each of its $waits waits for a key"

# ---- F2 switches speech off, says so, and the choice is remembered.
start_service "$work/switch.log" answer
start_game --speech
wait_for_line "$work/switch.log" "speak Press any key." "the title's wait for a key"
# The window's title says so too, outside the game's screen, and only while the game waits for a key.
[ "$(xdotool getwindowname "$window")" = "Velmirath - press any key" ] ||
  fail "at the title's wait the window is named '$(xdotool getwindowname "$window")'"
xdotool key F2
wait_for_line "$work/switch.log" "speak Speech off" "'Speech off' after F2"
sleep 0.5
heard_before=$(wc -l <"$work/switch.log")
xdotool key Shift_L  # the first location, unheard
sleep 1
[ "$(xdotool getwindowname "$window")" = Velmirath ] ||
  fail "in the first location's entry the window is named '$(xdotool getwindowname "$window")'"
[ "$(wc -l <"$work/switch.log")" -eq "$heard_before" ] || fail "speech went on after F2: $(tail -2 "$work/switch.log")"
xdotool key F2
wait_for_line "$work/switch.log" "speak Speech on" "'Speech on' after the second F2"
xdotool key F2  # off again, to be remembered
wait_for_line "$work/switch.log" "speak Speech off" "'Speech off' after the third F2"
break_off
grep -qx 'speech=false' "$settings" || fail "F2's choice was not remembered: $(tr '\n' ' ' <"$settings")"
start_service "$work/remembered.log" answer
VELMIRATH_SCREEN_READER=1 start_game
sleep 4  # the logo's three seconds, which speech would read
[ ! -s "$work/remembered.log" ] || fail "the remembered choice did not keep speech off: $(head -2 "$work/remembered.log")"
kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=
echo "$e2e_name: F2 switched speech off and on, saying so, and the next start kept the choice over the desktop's"

# ---- A desktop's screen reader starts speech by itself.
rm -f "$settings"
start_service "$work/desktop.log" answer
VELMIRATH_SCREEN_READER=1 start_game
wait_for_line "$work/desktop.log" "speak JORVIN SOFTWARE." "the logo, with the desktop's screen reader running"
kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=
echo "$e2e_name: with the desktop's screen reader running, speech started by itself"

# ---- Faults: each costs at most a line, and the game answers its keys at its pace throughout.
play_to_the_house_and_break_off() {  # WHAT
  wait_for_screen "$work/ref-01.png" "the title screen ($1)"
  press_shift_until_screen_leaves "$work/ref-01.png"
  xdotool type --delay 20 2
  xdotool key Return
  wait_for_screen "$work/ref-02.png" "the well's message ($1)"
  press_shift_until_screen_leaves "$work/ref-02.png"
  break_off
  at_most_one_line_said "$1"
}
start_service "$work/silent.log" silent
start_game --speech
play_to_the_house_and_break_off "a speech service that never answers"
start_service "$work/dying.log" die-after 1
start_game --speech
play_to_the_house_and_break_off "a speech service that dies after the first message"
kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; server_pid=
export SPEECHD_ADDRESS=unix_socket:$work/nobody-listens.sock
start_game --speech
play_to_the_house_and_break_off "no speech service"
grep -q '^velmirath: ' "$work/err.txt" || fail "no speech service went unsaid: $(cat "$work/err.txt")"
echo "$e2e_name: without a service, with one that never answers and with one that dies, the game played on with at most one line said"
echo "$e2e_name: passed"
