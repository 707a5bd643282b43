#!/usr/bin/env bash
# Checks built programs for the hardening Debian gives its own packages, as readelf shows it: a position-
# independent executable, full RELRO (a read-only relocation segment and every symbol bound at start-up), a
# non-executable stack, the stack protector's check, and with --fortified the fortified C library calls.
#
#   packaging/check-hardening.sh --fortified|--not-fortified PROGRAM...
#
# Exits 77 (skipped) when none of the programs was built, as in a build made only for the tests.
set -euo pipefail

case ${1:-} in
  --fortified) fortified=1 ;;
  --not-fortified) fortified=0 ;;
  *) echo "usage: check-hardening.sh --fortified|--not-fortified PROGRAM..." >&2; exit 2 ;;
esac
shift
command -v readelf >/dev/null || { echo "check-hardening: readelf is missing (binutils)" >&2; exit 1; }

failures=0
checked=0
fail() {
  echo "FAIL: $1: $2" >&2
  failures=$((failures + 1))
}

for program in "$@"; do
  if [ ! -f "$program" ]; then
    echo "not built, not checked: $program"
    continue
  fi
  checked=$((checked + 1))
  failures_before=$failures
  name=$(basename "$program")
  header=$(readelf --file-header --wide "$program")
  dynamic=$(readelf --dynamic --wide "$program")
  segments=$(readelf --program-headers --wide "$program")
  symbols=$(readelf --dyn-syms --wide "$program")

  grep -Eq 'Type: +DYN ' <<<"$header" && grep -Eq 'FLAGS_1.*\bPIE\b' <<<"$dynamic" ||
    fail "$name" "not a position-independent executable"
  grep -Eq '\bGNU_RELRO\b' <<<"$segments" || fail "$name" "no read-only relocation segment (RELRO)"
  grep -Eq '\(BIND_NOW\)|FLAGS.*\bBIND_NOW\b|FLAGS_1.*\bNOW\b' <<<"$dynamic" ||
    fail "$name" "symbols are bound lazily, not at start-up (no BIND_NOW)"
  grep -E '\bGNU_STACK\b' <<<"$segments" | grep -Eq ' RW  ' || fail "$name" "the stack is executable"
  grep -Eq ' UND +__stack_chk_fail(@|$)' <<<"$symbols" || fail "$name" "no stack protector (__stack_chk_fail)"
  chk_calls=$(grep -Eo ' UND +__[a-z0-9_]+_chk\b' <<<"$symbols" | awk '{print $2}' | grep -vx __stack_chk_fail |
    sort -u | tr '\n' ' ' || true)
  if [ "$fortified" -eq 1 ]; then
    [ -n "$chk_calls" ] || fail "$name" "no fortified C library call (_FORTIFY_SOURCE)"
  fi
  [ "$failures" -eq "$failures_before" ] &&
    echo "$name: PIE, full RELRO, non-executable stack, stack protector${chk_calls:+, fortified: ${chk_calls% }}"
done

[ "$checked" -gt 0 ] || { echo "SKIPPED: none of the programs was built"; exit 77; }
[ "$failures" -eq 0 ] || exit 1
