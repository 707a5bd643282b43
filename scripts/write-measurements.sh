#!/usr/bin/env bash
# Writes MEASUREMENTS.md from the last measured figures: scripts/write-measurements.sh [set KEY VALUE ...]
#
# The figures live in measurements/figures.txt, one `KEY = VALUE` a line; the text around them, the tables and what
# was measured how, in measurements/MEASUREMENTS.md.in, where @KEY@ stands for a figure. `set` first replaces the
# named figures (or adds them), as the measuring scripts do with what they measured (scripts/release.sh: the
# release files' sizes); then MEASUREMENTS.md is written again. A placeholder without a figure fails, and so does a
# figure that the text does not show. Whole numbers of five digits or more are shown with thousands separators.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
figures=$root/measurements/figures.txt
template=$root/measurements/MEASUREMENTS.md.in
output=$root/MEASUREMENTS.md

fail() {
  echo "write-measurements: $*" >&2
  exit 1
}

if [ "${1:-}" = set ]; then
  shift
  [ $(($# % 2)) -eq 0 ] && [ $# -gt 0 ] || fail "set needs KEY VALUE pairs"
  updated=$(mktemp "$figures.XXXXXX")
  trap 'rm -f "$updated" "$updated.new"' EXIT
  cp "$figures" "$updated"
  while [ $# -gt 0 ]; do
    key=$1 value=$2
    shift 2
    [[ $key =~ ^[a-z0-9_.]+$ ]] || fail "a key is made of a-z, 0-9, _ and .: '$key'"
    [[ $value != *$'\n'* ]] || fail "$key: a figure is one line"
    awk -v key="$key" -v value="$value" '
      $1 == key && $2 == "=" { print key " = " value; found = 1; next }
      { print }
      END { if (!found) print key " = " value }' "$updated" >"$updated.new"
    mv "$updated.new" "$updated"
  done
elif [ $# -gt 0 ]; then
  fail "usage: scripts/write-measurements.sh [set KEY VALUE ...]"
fi

awk -v figures_file="${updated:-$figures}" '
  function shown(value) {
    if (value !~ /^[0-9][0-9][0-9][0-9][0-9]+$/) return value
    grouped = ""
    while (length(value) > 3) {
      grouped = "," substr(value, length(value) - 2) grouped
      value = substr(value, 1, length(value) - 3)
    }
    return value grouped
  }
  BEGIN {
    while ((getline line < figures_file) > 0) {
      if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
      if (!match(line, /^[a-z0-9_.]+ = /)) {
        print "write-measurements: " figures_file ": not KEY = VALUE: " line > "/dev/stderr"
        exit 1
      }
      key = substr(line, 1, RLENGTH - 3)
      figure[key] = substr(line, RLENGTH + 1)
    }
  }
  {
    out = ""
    rest = $0
    while (match(rest, /@[a-z0-9_.]+@/)) {
      key = substr(rest, RSTART + 1, RLENGTH - 2)
      if (!(key in figure)) {
        print "write-measurements: no figure " key " in " figures_file > "/dev/stderr"
        failed = 1
        exit 1
      }
      used[key] = 1
      out = out substr(rest, 1, RSTART - 1) shown(figure[key])
      rest = substr(rest, RSTART + RLENGTH)
    }
    print out rest
  }
  END {
    if (failed) exit 1
    for (key in figure) {
      if (!(key in used)) {
        print "write-measurements: the figure " key " is shown nowhere" > "/dev/stderr"
        exit 1
      }
    }
  }' "$template" >"$output.new" || { rm -f "$output.new"; exit 1; }
# The figures are kept only when the text shows them all.
[ -z "${updated:-}" ] || mv "$updated" "$figures"
mv "$output.new" "$output"
echo "write-measurements: $output written from $(basename "$figures")"
