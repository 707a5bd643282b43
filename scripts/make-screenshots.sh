#!/usr/bin/env bash
# Makes README's screenshots anew with the project's own tools: scripts/make-screenshots.sh [OUT_DIR]
#
# The title, a location with its menu and the world selection are velmirath-replay's snapshots of the
# playthrough, enlarged sharp by whole factors and fitted to 4:3 as the window shows them; the page on an upright
# phone with its keypad is taken in headless Chromium through the browser test's own tools. OUT_DIR defaults to
# docs/screenshots; BUILD (build/test) holds velmirath-replay, PAGE_DIR (build/web/page) the built page
# (scripts/build-web.sh), and tests/web needs its node modules (npm ci there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/docs/screenshots}" && cd "${1:-$root/docs/screenshots}" && pwd)
build=$(cd "${BUILD:-$root/build/test}" && pwd)
page_dir=$(cd "${PAGE_DIR:-$root/build/web/page}" && pwd)
shot_width_px=640   # 4:3, as the window shows the game
shot_height_px=480
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The playthrough with a snapshot at the first location's menu and at the world selection's.
awk '/^# outside_house:/ { print "snap location" } /^# world selection:/ { print "snap worlds" } { print }' \
  "$root/tests/data/playthrough.script" >"$work/shots.script"
"$build/velmirath-replay" --snap-dir "$work" "$work/shots.script" >/dev/null

# Enlarged by the smallest whole factors that cover 4:3, sampled nearest, then fitted linearly; no time stamps,
# so that the same snapshot makes the same file.
for name in title location worlds; do
  read -r frame_w frame_h < <(identify -format '%w %h\n' "$work/$name.png")
  up_w=$((frame_w * ((shot_width_px + frame_w - 1) / frame_w)))
  up_h=$((frame_h * ((shot_height_px + frame_h - 1) / frame_h)))
  convert "$work/$name.png" -filter point -resize "${up_w}x${up_h}!" -filter triangle \
    -resize "${shot_width_px}x${shot_height_px}!" -strip -define png:exclude-chunks=date,time "$out/$name.png"
done

# The page on a phone held upright, at its first location with the keypad.
VELMIRATH_PAGE_DIR=$page_dir node "$root/tests/web/page_screenshot.mjs" "$out/phone.png"
echo "make-screenshots: title.png, location.png, worlds.png and phone.png in $out"
