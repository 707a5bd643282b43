#!/usr/bin/env bash
# The Windows program's test: builds it and its zip (scripts/build-windows.sh), checks what the zip holds
# (packaging/windows/check-zip.sh), then unpacks it and runs it under Wine in an X server of its own:
#
#   scripts/test-windows.sh [BUILD_DIR]      BUILD_DIR: the Linux build with velmirath-replay, by default build/test
#
# --version and --help answer on the console; the program starts and shows the studio logo; the whole game is played
# through with the Linux end-to-end test's steps (scripts/e2e-common.sh: the window against velmirath-replay's
# snapshots, a resized window, the exit status 0 after the finale, the recorded first notes); the window is
# remembered in %APPDATA%\velmirath\settings.ini; closing the window ends it with status 0; Ctrl+C in the console it
# was started from ends it.
#
# Debian's wine64 runs it with a prefix of its own in the scratch folder and WINEDEBUG=-all. Where Wine or an X
# server cannot run, the test says SKIPPED and exits 0: only a failed build or a failed check of the zip fails it.
set -euo pipefail -o errtrace

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
replay=$build/velmirath-replay
windows_build=$root/build/windows
playthrough=$root/tests/data/playthrough.script
failures=$windows_build/wine-failure
e2e_name=test-windows
wine=/usr/lib/wine/wine64              # Debian's wine64 package
wineserver=/usr/lib/wine/wineserver64
prefix_timeout_s=120  # a new prefix takes about 5 s
close_timeout_s=10
# shellcheck source=scripts/e2e-common.sh
source "$root/scripts/e2e-common.sh"

[ -x "$replay" ] && [ -x "$build/make-icon" ] || { echo "test-windows: build $replay and make-icon first" >&2; exit 1; }
started_s=$SECONDS
"$root/scripts/build-windows.sh" "$windows_build" || { echo "test-windows: FAIL: the Windows build failed" >&2; exit 1; }
echo "test-windows: built in $((SECONDS - started_s)) s"
version=$(sed -n 's/^project(velmirath VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip=$windows_build/velmirath-$version-windows-x64.zip
"$root/packaging/windows/check-zip.sh" "$zip" "$build/make-icon"
# Gamepads: the program takes SDL's controller support from SDL2.dll, built with Windows' pad drivers
# (XInput for the usual pads, DirectInput for older ones).
sdl2_config=$(sed -n 's/^VELMIRATH_SDL2_PREFIX:PATH=//p' "$windows_build/CMakeCache.txt")/include/SDL2/SDL_config.h
for driver in SDL_JOYSTICK_XINPUT SDL_JOYSTICK_DINPUT; do
  grep -q "^#define $driver 1" "$sdl2_config" ||
    { echo "test-windows: FAIL: SDL2 for Windows was built without $driver ($sdl2_config)" >&2; exit 1; }
done
imports=$(x86_64-w64-mingw32-objdump -p "$windows_build/velmirath.exe")
for function in SDL_InitSubSystem SDL_GameControllerOpen; do
  grep -qw "$function" <<<"$imports" ||
    { echo "test-windows: FAIL: velmirath.exe does not take $function from SDL2.dll" >&2; exit 1; }
done
echo "test-windows: the program takes SDL's controller support, built with XInput and DirectInput"

[ -x "$wine" ] || skip "Debian's wine64 is not installed ($wine), so the program cannot run"
e2e_check_tools
command -v tmux >/dev/null || { echo "test-windows: tmux is missing (scripts/install-dependencies.sh installs it)" >&2; exit 1; }
e2e_prepare
e2e_cleanup_more() {
  [ -n "${tmux_socket:-}" ] && tmux -S "$tmux_socket" kill-server 2>/dev/null
  [ -d "${WINEPREFIX:-}" ] && "$wineserver" -k 2>/dev/null
  return 0
}

# Wine's desktop process starts with the first program and stays with the display it found: the X server comes first.
e2e_start_x_server

# The zip unpacked as a player would, and a Wine prefix of the test's own, without the offers to install Wine's
# .NET and browser add-ons.
cmake -E chdir "$work" cmake -E tar xf "$zip"
program=$work/velmirath-$version-windows-x64/velmirath.exe
export WINEPREFIX=$work/prefix WINEARCH=win64 WINELOADER=$wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
prefix_status=0
timeout "$prefix_timeout_s" "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || prefix_status=$?
[ "$prefix_status" -eq 0 ] || skip "Wine could not make its prefix (status $prefix_status): $(tail -1 "$work/wineboot.log")"

# The command line, answered on the console it was started from: here Wine's, which is the test's own streams.
answer=$("$wine" "$program" --version | tr -d '\r')
[ "$answer" = "velmirath $version" ] || fail "--version answered '$answer'"
help=$("$wine" "$program" --help | tr -d '\r')
head -1 <<<"$help" | grep -qx 'Usage: velmirath \[--windowed | --fullscreen\] \[--speech | --no-speech\] \[-h | --help | --version\]' ||
  fail "--help does not begin with the usage: $(head -1 <<<"$help")"
grep -qF '%APPDATA%\velmirath\settings.ini' <<<"$help" || fail "--help does not name the settings' file"
status=0
"$wine" "$program" --bogus 2>"$work/bogus.log" || status=$?
[ "$status" -eq 2 ] && grep -q "unexpected argument '--bogus'" "$work/bogus.log" ||
  fail "an unknown argument ended with status $status: $(cat "$work/bogus.log")"
echo "test-windows: --version, --help and a wrong argument answer as on Linux"

e2e_replay

# The Windows program from the zip, with SDL's disk audio driver; the studio logo first, then the playthrough, with
# speech asked for: Wine has no voice, which the program says in at most one line, and plays on.
start_game() {  # ARGUMENTS...
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.f32" "$wine" "$program" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  e2e_find_window
  read -r window_w window_h < <(window_size)
  reference "$work/logo.png" "$window_w" "$window_h" "$work/ref-logo.png"
  wait_for_screen "$work/ref-logo.png" "the studio logo"
}
started_ns=$(date +%s%N)
start_game --speech
echo "test-windows: the program started and showed the studio logo after $(( ($(date +%s%N) - started_ns) / 1000000 )) ms"
e2e_make_references
e2e_play_through
e2e_wait_for_exit "$started_ns"
e2e_check_tones
# (SDL's disk driver says what it writes to, in lines of its own.)
grep -v '^CRITICAL: ' "$work/game.log" >"$work/said.log" || true
[ "$(grep -c . "$work/said.log")" -le 1 ] || fail "with speech asked for, the program said: $(cat "$work/said.log")"
echo "test-windows: with speech asked for, the game played through and said: $(cat "$work/said.log")"

# The window as it stood at the game's end, in the folder of the user's program settings that Wine's Windows names.
app_data=$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
settings=$("$wine" winepath -u "$app_data\\velmirath\\settings.ini" 2>/dev/null | tr -d '\r')
settings_hold() {  # FULLSCREEN WIDTH HEIGHT
  [ -f "$settings" ] && grep -qx "fullscreen=$1" "$settings" && grep -qx "window_width=$2" "$settings" &&
    grep -qx "window_height=$3" "$settings"
}
settings_hold false "$window_w" "$window_h" ||
  fail "after the game's end $app_data\velmirath\settings.ini holds: $(tr '\r\n' '  ' <"$settings" 2>/dev/null)"
echo "test-windows: the window's ${window_w}x$window_h was remembered in $app_data\velmirath\settings.ini"

# Closing the window (Alt+F4, as Windows closes the active window) ends the program with status 0, and remembers
# the size the player gave the window.
start_game
xdotool windowsize "$window" 800 600
sleep 2  # the game takes the resize from its queue, before the close that follows it
xdotool key --window "$window" alt+F4
e2e_await_exit "$close_timeout_s" "of closing its window"
[ "$exit_status" -eq 0 ] || fail "closing the window ended the program with status $exit_status: $(cat "$work/game.log")"
settings_hold false 800 600 || fail "after the close the settings hold: $(tr '\r\n' '  ' <"$settings")"
echo "test-windows: closing the window ended the program with status 0 and remembered its 800x600"

# Ctrl+C in the console the program was started from ends it. The console is Wine's cmd in a terminal of tmux's;
# cmd waits for the program, as in a batch file, and is broken off by the same Ctrl+C, so the status is not seen
# here: the program's end and its window's are.
tmux_socket=$work/tmux.socket
tmux -S "$tmux_socket" new-session -d -x 100 -y 20 "SDL_AUDIODRIVER=dummy '$wine' cmd /c '$program' >'$work/console.log' 2>&1"
e2e_find_window
game_pid=$(xdotool getwindowpid "$window")
read -r window_w window_h < <(window_size)
[ "${window_w}x$window_h" = 800x600 ] || fail "the next run opened at ${window_w}x$window_h, not at the remembered 800x600"
reference "$work/logo.png" "$window_w" "$window_h" "$work/ref-logo.png"
wait_for_screen "$work/ref-logo.png" "the studio logo, started from the console, at the remembered size"
# A size the console's Ctrl+C breaks off is not remembered, as on Linux a signal's end is not.
xdotool windowsize "$window" 700 525
sleep 1
tmux -S "$tmux_socket" send-keys C-c
deadline=$((SECONDS + close_timeout_s))
while kill -0 "$game_pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the program did not end within $close_timeout_s s of Ctrl+C in its console"
  sleep 0.1
done
game_pid=
! xdotool search --name '^Velmirath( |$)' >/dev/null || fail "the window stayed after Ctrl+C in the console"
settings_hold false 800 600 || fail "an end by the console's Ctrl+C changed the settings: $(tr '\r\n' '  ' <"$settings")"
echo "test-windows: Ctrl+C in the console the program was started from ended it, the settings left as they were"

echo "test-windows: passed"
