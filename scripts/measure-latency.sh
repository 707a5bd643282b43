#!/usr/bin/env bash
# Measures the window program as a player meets it, in an X server of its own (Xvfb, no window manager):
#
#   scripts/measure-latency.sh [BUILD_DIR] [SCREEN] [WINDOW]
#
# BUILD_DIR defaults to build/release, SCREEN to 1280x1024. The window opens at the largest 4:3 size within 80%
# of the screen (1024 x 768 on the default screen), or is made WINDOW's size (say 1920x1440 on a screen of that
# size, as full screen would make it with a window manager). Printed:
# - exec -> logo: from the program's start to the first grab of its window that shows the logo's cyan, 7 starts,
#   and how many grabs of the mapped window showed something else before it (none: the logo is its first picture);
# - key -> pixels: 20 digits typed at the first location, each sent through XTEST and followed by back-to-back
#   MIT-SHM grabs of the window until a pixel changes; the median and the worst, and the processor time per key
#   (all the program's threads, from the press until 50 ms after the change);
# - keys that change nothing (10 Shift, 10 F5 in the same entry): whether the window changed, processor time;
# - resident memory at the title (VmRSS once the tune has ended) and its peak so far (VmHWM);
# - the window host's benchmarks (bench/window_bench.cpp) in a window of the same size: a present with nothing
#   changed, a typed digit, a whole picture, and the resident memory over a thousand presents.
# Sound goes to SDL's dummy driver. window-probe (tools/window_probe.cpp) does the watching.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
screen=${2:-1280x1024}
window_size=${3:-}
game=${VELMIRATH_PROGRAM:-$build/velmirath}
probe=$build/window-probe
window_bench=$build/velmirath-window-bench
starts=7
digits=20
title_reached_s=16  # the logo's 3 s and the title tune's 10.6 s, with room to spare

for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "measure-latency: $tool is missing" >&2; exit 1; }
done
[ -x "$game" ] && [ -x "$probe" ] && [ -x "$window_bench" ] ||
  { echo "measure-latency: build $game, $probe and $window_bench first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: by default the server starts itself afresh whenever its last client leaves, and the next client's
# connection waits some 50 ms for it, which no desktop does.
Xvfb -noreset -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "measure-latency: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Median, smallest and largest of the numbers on standard input.
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.1f, from %.1f to %.1f (%d runs)", m, v[1], v[NR], NR }'
}

for _ in $(seq "$starts"); do
  "$probe" first-frame 55ffff -- "$game" || echo "measure-latency: no logo within 10 s" >&2
  sleep 0.3
done >"$work/starts.txt"
echo "exec -> logo on screen, ms: $(awk '{ print $1 }' "$work/starts.txt" | summary);" \
     "grabs of the mapped window before the logo showed: $(awk '{ n += $2 } END { print n + 0 }' "$work/starts.txt")"

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=$("$probe" find Velmirath 10)
if [ -n "$window_size" ]; then
  xdotool windowmove "$window" 0 0 windowsize "$window" "${window_size%x*}" "${window_size#*x}"
  sleep 0.5
fi
read -r window_w window_h < <("$probe" size "$window")
echo "window: ${window_w} x ${window_h} on a ${screen} screen"
sleep "$title_reached_s"
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
hwm_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")
echo "resident memory at the title: $(awk -v k="$rss_kib" 'BEGIN { printf "%.1f", k / 1024 }') MiB" \
     "(peak so far $(awk -v k="$hwm_kib" 'BEGIN { printf "%.1f", k / 1024 }') MiB)"

"$probe" until-change "$window" Shift_L 10 || { echo "measure-latency: the title stayed" >&2; exit 1; }
sleep 0.5
mapfile -t digit_keys < <(for i in $(seq "$digits"); do echo $((i % 9 + 1)); done)
"$probe" keys "$window" "$game_pid" "${digit_keys[@]}" >"$work/digits.txt"
if grep -q ' none ' "$work/digits.txt"; then
  echo "measure-latency: $(grep -c ' none ' "$work/digits.txt") digits changed nothing on screen" >&2
fi
grep -v ' none ' "$work/digits.txt" | awk '{ print $2 }' >"$work/latency.txt"
echo "key -> pixels changed, ms: $(summary <"$work/latency.txt"), worst $(sort -g "$work/latency.txt" | tail -1)"
echo "processor time per typed digit, ms: $(awk '{ print $3 }' "$work/digits.txt" | summary)"

mapfile -t still_keys < <(for _ in $(seq 10); do echo Shift_L; echo F5; done)
"$probe" keys "$window" "$game_pid" "${still_keys[@]}" >"$work/still.txt"
changed=$(grep -vc ' none ' "$work/still.txt" || true)
echo "keys that change nothing (10 Shift, 10 F5): $changed changed the window;" \
     "processor time per key, ms: $(awk '{ print $3 }' "$work/still.txt" | summary)"

kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=
echo "window host benchmarks:"
"$window_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1 |
  grep -E '^BM_.*_median|ERROR' | sed 's/^/  /'
