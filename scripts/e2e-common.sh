# The end-to-end tests' shared part, sourced by scripts/test-e2e.sh (the Linux program) and scripts/test-windows.sh
# (the Windows program under Wine): an X server of their own, velmirath-replay's snapshots of the playthrough as the
# references, the window compared with them before each key that ends a message's wait, the keys sent with xdotool,
# and the recording's first notes compared with the tune.
#
# The sourcing script sets e2e_name (the prefix of its messages), root, build, replay, playthrough and failures, and
# after e2e_start_x_server starts the game in the background with SDL_AUDIODRIVER=disk and
# SDL_DISKAUDIOFILE="$work/audio.f32", its output in "$work/game.log", and sets game_pid.

screen_size=1280x1024x24  # the window opens at the largest 4:3 size within 80% of it: 1024 × 768
sync_timeout_s=30         # the title's wait begins after the logo and the whole tune, about 13 s in
exit_timeout_s=40         # the credits' wait and the melt
shift_repeat_s=1          # a Shift pressed while the tune still plays is lost: it is pressed again
colour_fuzz=10%           # a pixel matches when its colour is this close to the reference's
max_stray_px=200          # matching screens differ in no pixel at all; this leaves room for a renderer's rounding
sample_rate_hz=48000      # what the window's speaker opens the device at, 32-bit floats, one channel
recorded_s=20             # the whole tune, which the recording begins with
checked_tones=4
resized_at_sync=2                  # the well's message over the first location
resized_windows="900x500 600x700"  # one wider and one taller than 4:3
frequency_tolerance=0.01
length_tolerance_ms=3

e2e_check_tools() {
  local tool
  for tool in xdotool import convert compare xwininfo od awk; do
    command -v "$tool" >/dev/null ||
      { echo "$e2e_name: $tool is missing (scripts/install-dependencies.sh installs it)" >&2; exit 1; }
  done
}

# The scratch folder and what ends the run: e2e_cleanup_more, if the sourcing script defines it, runs first.
e2e_prepare() {
  work=$(mktemp -d)
  x_server_pids=()
  game_pid=
  trap e2e_cleanup EXIT
  trap 'echo "$e2e_name: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
}

e2e_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  if declare -F e2e_cleanup_more >/dev/null; then e2e_cleanup_more || true; fi
  local pid
  for pid in "${x_server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "$e2e_name: FAIL: $*" >&2
  mkdir -p "$failures"
  cp "$work"/*.png "$work"/*.log "$failures"/ 2>/dev/null || true
  echo "$e2e_name: the last screenshot and the references are in $failures" >&2
  exit 1
}

skip() {
  echo "$e2e_name: SKIPPED: $*"
  exit 0
}

# Starts an X server with the screen (WIDTHxHEIGHTxDEPTH) on the first free display number and sets DISPLAY and
# x_server_pid; the cleanup stops it. When it does not start, calls ON_FAILURE (skip or fail) with the reason.
e2e_launch_x_server() {  # SCREEN ON_FAILURE
  local display_file=$work/display-${#x_server_pids[@]} log=$work/xvfb-${#x_server_pids[@]}.log
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$display_file" 2>"$log" &
  x_server_pid=$!
  x_server_pids+=("$x_server_pid")
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$x_server_pid" 2>/dev/null || "$2" "Xvfb could not start an X server (${1%x*}): $(tail -1 "$log")"
    sleep 0.05
  done
  [ -s "$display_file" ] || "$2" "Xvfb started no X server (${1%x*}) within 5 s"
  export DISPLAY=:$(cat "$display_file")
}

# The run's own X server, on which its game plays; without one the run is skipped.
e2e_start_x_server() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed, so no X server can be started"
  e2e_launch_x_server "$screen_size" skip
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
  export VELMIRATH_SCREEN_READER=0  # a desktop's screen reader would start speech in the tests' games
}

# The replay of the same playthrough, with a snapshot wherever the real run must wait for the screen.
e2e_replay() {
  awk '/^keys Shift$/ { printf "snap sync-%02d\n", ++n } { print }' "$playthrough" >"$work/sync.script"
  local status=0
  "$replay" --snap-dir "$work" "$work/sync.script" >"$work/replay.trace" || status=$?
  [ "$status" -eq 0 ] || fail "velmirath-replay ended with status $status"
  sync_count=$(grep -c '^snap sync-' "$work/sync.script")
}

e2e_find_window() {
  # The title may say that the game waits for a key ("Velmirath - press any key").
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Velmirath( |$)' | head -1) || fail "no window appeared"
  xdotool windowfocus --sync "$window"
}

window_size() {
  xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# The reference for a snapshot in a window of W × H: the picture area is the largest 4:3 rectangle, centred; the
# frame is enlarged by the smallest whole factors that cover it, sampled nearest, then fitted linearly.
reference() {  # SNAPSHOT W H OUT
  local snap=$1 w=$2 h=$3 out=$4 area_w area_h frame_w frame_h
  if [ $((w * 3)) -ge $((h * 4)) ]; then
    area_h=$h
    area_w=$(((2 * h * 4 + 3) / 6))
  else
    area_w=$w
    area_h=$(((2 * w * 3 + 4) / 8))
  fi
  read -r frame_w frame_h < <(identify -format '%w %h\n' "$snap")
  local up_w=$((frame_w * ((area_w + frame_w - 1) / frame_w)))
  local up_h=$((frame_h * ((area_h + frame_h - 1) / frame_h)))
  convert "$snap" -filter point -resize "${up_w}x${up_h}!" -interpolate bilinear -filter point \
    -distort resize "${area_w}x${area_h}!" -background black \
    -extent "${w}x${h}-$(((w - area_w) / 2))-$(((h - area_h) / 2))" "$out"
}

differing_pixels() {  # REFERENCE: how many pixels of the window differ from it
  import -window "$window" "$work/screen.png" 2>/dev/null || { echo 999999999; return; }
  # compare writes the count on standard error, in exponent form once it is large.
  { compare -metric AE -fuzz "$colour_fuzz" "$work/screen.png" "$1" null: 2>&1 || true; } |
    awk '{ n = $1 + 0 } END { printf "%d\n", NR ? n : 999999999 }'
}

# The references of every sync snapshot at the window's size, made in parallel.
e2e_make_references() {
  read -r window_w window_h < <(window_size)
  local i
  for i in $(seq -f %02g "$sync_count"); do
    echo "$work/sync-$i.png $window_w $window_h $work/ref-$i.png"
  done | xargs -P "$(nproc)" -n 4 bash -c "$(declare -f reference); reference \"\$@\"" _
}

worst_match_px=0
wait_for_screen() {  # REFERENCE WHAT
  local deadline=$((SECONDS + sync_timeout_s)) diff
  while :; do
    diff=$(differing_pixels "$1")
    if [ "$diff" -le "$max_stray_px" ]; then
      [ "$diff" -le "$worst_match_px" ] || worst_match_px=$diff
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $2"
    [ $SECONDS -lt $deadline ] || fail "the window never showed $2 ($diff pixels differ from $(basename "$1"))"
    sleep 0.05
  done
}

# Shift ends the wait and types nothing; the screen then changes, or Shift is pressed again.
press_shift_until_screen_leaves() {  # REFERENCE
  local deadline=$((SECONDS + sync_timeout_s)) pressed_at
  while :; do
    xdotool key Shift_L
    pressed_at=$SECONDS
    while [ $((SECONDS - pressed_at)) -lt "$shift_repeat_s" ]; do
      [ "$(differing_pixels "$1")" -gt "$max_stray_px" ] && return 0
      [ $SECONDS -lt $deadline ] || fail "the screen of $(basename "$1") stayed after Shift"
      sleep 0.05
    done
  done
}

# At one location the window is made wider and then taller than 4:3, and given back its size: the picture must
# keep its shape between black bars, and look as the replay's snapshot does at each size.
check_resized_window() {  # SNAPSHOT
  local size w h
  for size in $resized_windows "$window_w $window_h"; do
    read -r w h <<<"${size/x/ }"
    xdotool windowsize "$window" "$w" "$h"
    reference "$1" "$w" "$h" "$work/ref-resized.png"
    wait_for_screen "$work/ref-resized.png" "$(basename "$1" .png) in a window of $w x $h"
  done
  echo "$e2e_name: the picture kept its 4:3 shape and its pixels in windows of ${resized_windows// /, } and ${window_w}x$window_h"
}

# A key of the script as X key events: a character is typed, a named key is pressed by its X name.
press_key() {  # KEY
  local name
  case $1 in
    ?) xdotool type -- "$1"; return ;;
    Enter) name=Return ;; Space) name=space ;; Backspace) name=BackSpace ;; Esc) name=Escape ;;
    Del) name=Delete ;; Ins) name=Insert ;; Shift) name=Shift_L ;; Ctrl) name=Control_L ;; Alt) name=Alt_L ;;
    Tab | Home | End | Left | Right | Up | Down | F[1-9] | F10) name=$1 ;;
    Ctrl+C) name=ctrl+c ;; Ctrl+Left | Ctrl+Right | Ctrl+Home | Ctrl+End) name=ctrl+${1#Ctrl+} ;;
    *) fail "no X key for the script's key $1" ;;
  esac
  xdotool key "$name"
}

# The playthrough: the keys of the script, and before each Shift the screen the replay showed at that moment.
e2e_play_through() {
  local sync_index=0 line key ref=
  while IFS= read -r line; do
    case $line in
      'snap sync-'*)
        sync_index=$((sync_index + 1))
        ref=$work/ref-$(printf %02d "$sync_index").png
        wait_for_screen "$ref" "the screen of snapshot ${line#snap }"
        if [ "$sync_index" -eq "$resized_at_sync" ]; then
          check_resized_window "$work/${line#snap }.png"
          # A sourcing script may check more at this point (scripts/test-e2e.sh: full screen and back).
          if declare -F e2e_at_resize_check_more >/dev/null; then e2e_at_resize_check_more "$work/${line#snap }.png"; fi
        fi
        ;;
      'keys Shift')
        press_shift_until_screen_leaves "$ref"
        ;;
      'type '*)
        xdotool type --delay 20 -- "${line#type }"
        ;;
      'keys '*)
        for key in ${line#keys }; do press_key "$key"; done
        ;;
    esac
  done <"$work/sync.script"
  echo "$e2e_name: the window matched all $sync_count snapshots of the playthrough (at most $worst_match_px pixels off)"
}

# Waits for the game to end by itself within SECONDS and sets exit_status; fails after WHAT if it does not.
e2e_await_exit() {  # SECONDS WHAT
  local deadline=$((SECONDS + $1))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the game did not end within $1 s $2"
    sleep 0.05
  done
  exit_status=0
  wait "$game_pid" || exit_status=$?
  game_pid=
}

# The program ends by itself after the credits and the melt, with status 0.
e2e_wait_for_exit() {  # STARTED_NS
  e2e_await_exit "$exit_timeout_s" "of the finale"
  [ "$exit_status" -eq 0 ] || fail "the game ended with status $exit_status: $(cat "$work/game.log")"
  echo "$e2e_name: the game ended with status 0 after $(( ($(date +%s%N) - $1) / 1000000 )) ms"
}

# The first notes of the recording against the tones the replay queued: each tone is a stretch above half the
# peak, ended by more than 2 ms below it; its frequency comes from its rising zero crossings.
e2e_check_tones() {
  local peak
  head -c $((sample_rate_hz * 4 * recorded_s)) "$work/audio.f32" | od -An -v -tf4 -w4 >"$work/samples.txt"
  peak=$(awk '{ v = $1 < 0 ? -$1 : $1; if (v > p) p = v } END { print p + 0 }' "$work/samples.txt")
  awk -v peak="$peak" -v rate="$sample_rate_hz" -v wanted="$checked_tones" '
    function loud(v) { return (v < 0 ? -v : v) >= peak * 0.45 }
    function finish() {
      if (rises >= 2) freq = (rises - 1) * rate / (last_rise - first_rise); else freq = 0
      printf "%.6f %.6f %.3f\n", start / rate, (last_loud + 1) / rate, freq
      if (++found == wanted) exit
    }
    {
      x = $1 + 0
      if (in_tone && NR - last_loud > rate * 0.002) { finish(); in_tone = 0 }
      if (loud(x)) {
        if (!in_tone) { in_tone = 1; start = NR; rises = 0; armed = 0 }
        last_loud = NR
      }
      if (in_tone) {
        if (prev < -peak * 0.45) armed = 1
        if (armed && prev < 0 && x >= 0) {
          at = NR - 1 + prev / (prev - x)
          if (rises++ == 0) first_rise = at
          last_rise = at
          armed = 0
        }
      }
      prev = x
    }' "$work/samples.txt" >"$work/tones.txt"
  [ "$(wc -l <"$work/tones.txt")" -eq "$checked_tones" ] ||
    fail "the recording holds $(wc -l <"$work/tones.txt") tones in its first $recorded_s s, not $checked_tones (peak $peak)"
  grep -E '^[0-9.]+ (tone|rest) ' "$work/replay.trace" | head -$((2 * checked_tones)) | awk '
    $2 == "tone" { printf "%d %d\n", $3, $4 }' >"$work/queued.txt"
  paste -d' ' "$work/queued.txt" "$work/tones.txt" | awk -v ftol="$frequency_tolerance" -v ltol="$length_tolerance_ms" -v name="$e2e_name" '
    {
      expected_hz = 1193180 / $1
      expected_ms = $2 * 2048 / 1193182 * 1000
      ms = ($4 - $3) * 1000
      printf "%s: tone %d: %.2f Hz for %.1f ms, recorded %.2f Hz for %.1f ms\n", name, NR, expected_hz, expected_ms, $5, ms
      off = $5 / expected_hz - 1
      if (off > ftol || off < -ftol || ms - expected_ms > ltol || expected_ms - ms > ltol) bad = 1
    }
    END { exit bad }' || fail "the recorded notes differ from the tune"
}
