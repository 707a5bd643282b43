#!/usr/bin/env bash
# Checks that a release rebuilds byte for byte: scripts/check-reproducible.sh [COMMIT]   (COMMIT defaults to HEAD)
#
# Makes the release of COMMIT twice with scripts/release.sh, one after the other, in two scratch folders of
# different depths, and the second time with everything a builder's machine may differ in changed: the time zone
# (14 hours ahead of UTC against 10 behind), the locale, the umask (077 against 022), the user's name and home, the
# number of parallel jobs and the time itself (the second build runs minutes later). Both must give the same six
# files and the same SHA256SUMS; where they differ, diffoscope (when installed) shows how, in the log it names.
# The release's unit tests and the package's check run with the first build only (RELEASE_CHECKS); SDL2's Windows
# build is the machine's cache for both (VELMIRATH_CACHE), as it is built to the same bytes anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)  # as git names it, through any symbolic link
commit=${1:-HEAD}
jobs=${JOBS:-$(nproc)}
cache=${VELMIRATH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmirath}

fail() {
  echo "check-reproducible: FAIL: $*" >&2
  exit 1
}
# A release is of a commit: an unpacked source archive has none to make one of.
if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" != "$root" ]; then
  echo "check-reproducible: SKIPPED: $root is no git checkout, and a release is made from a commit"
  exit 0
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmirath-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# A locale other than the first build's, where the machine has one.
other_locale=C.UTF-8
if locale -a 2>/dev/null | grep -qix 'fr_FR.utf8'; then other_locale=fr_FR.UTF-8; fi

started_s=$SECONDS
first=$scratch/a
mkdir -p "$first/tmp" "$first/home"
(umask 022 && env TZ=America/Anchorage LC_ALL=C.UTF-8 LANG=C.UTF-8 USER=builder LOGNAME=builder \
  HOME="$first/home" VELMIRATH_CACHE="$cache" TMPDIR="$first/tmp" DIST_DIR="$first/dist" JOBS="$jobs" \
  RECORD_MEASUREMENTS=0 "$root/scripts/release.sh" "$commit") >"$scratch/first.log" 2>&1 ||
  { tail -40 "$scratch/first.log" >&2; fail "the first release failed"; }
first_s=$((SECONDS - started_s))

second=$scratch/b/somewhere/else/entirely
mkdir -p "$second/tmp" "$second/home"
(umask 077 && env TZ=Pacific/Kiritimati LC_ALL="$other_locale" LANG="$other_locale" USER=someone-else \
  LOGNAME=someone-else HOME="$second/home" VELMIRATH_CACHE="$cache" TMPDIR="$second/tmp" DIST_DIR="$second/dist" \
  JOBS=$(((jobs + 1) / 2)) RELEASE_CHECKS=0 RECORD_MEASUREMENTS=0 "$root/scripts/release.sh" "$commit") \
  >"$scratch/second.log" 2>&1 || { tail -40 "$scratch/second.log" >&2; fail "the second release failed"; }

files=$(cd "$first/dist" && LC_ALL=C ls)
[ "$(wc -l <<<"$files")" -eq 6 ] || fail "the release made $(wc -l <<<"$files") files, not six: $files"
if ! diff "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS" >/dev/null ||
   [ "$files" != "$(cd "$second/dist" && LC_ALL=C ls)" ]; then
  report=$root/build/reproducible-diff.txt
  mkdir -p "$(dirname "$report")"
  diff "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS" | tee "$report" >&2 || true
  if command -v diffoscope >/dev/null; then
    timeout 600 diffoscope --text "$report.diffoscope" "$first/dist" "$second/dist" >/dev/null 2>&1 || true
    echo "check-reproducible: how they differ: $report.diffoscope" >&2
  fi
  fail "two releases of the same commit differ"
fi
(cd "$second/dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check"
# Both builds ran as the same user: that no archive keeps its builder's user is read from the archives themselves.
cd "$first/dist"
owners=$( { tar -tvzf velmirath-*.tar.gz; dpkg-deb -c velmirath_*.deb; } | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "the source archive's or the package's members are owned by $owners, not root/root"
for zip in velmirath-*.zip; do
  ! zipinfo -v "$zip" | grep -q 'Unix UID/GID' || fail "$zip keeps its builder's user and group"
done
echo "check-reproducible: two releases of $(git -C "$root" rev-parse --short "$commit") are the same byte for byte" \
  "($first_s s for the first with its checks, $((SECONDS - started_s - first_s)) s for the second):"
sed 's/^/  /' "$first/dist/SHA256SUMS"
