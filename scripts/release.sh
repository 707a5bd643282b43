#!/usr/bin/env bash
# Makes a release of a commit into dist/: scripts/release.sh [COMMIT]     (COMMIT defaults to HEAD)
#
#   velmirath-VERSION.tar.gz             the source archive: what git archive holds, nothing generated
#   velmirath_VERSION_amd64.deb          the Debian package
#   velmirath-VERSION-windows-x64.zip    the Windows program
#   velmirath-VERSION-web.zip            the page, the folder a web server serves
#   velmirath-VERSION.html               the page in one file
#   SHA256SUMS                           their checksums, for sha256sum -c
#
# Everything is built from the source archive, unpacked in a scratch folder, with git out of reach: what is
# released is the commit and nothing else of the checkout, and the archive is shown to build alone. The unit tests
# run on that build, the package gets its lintian check and the Windows zip its check. Every file is the same byte
# for byte wherever and whenever it is made: the times come from the commit's (SOURCE_DATE_EPOCH), the archives
# hold their members sorted with fixed owners and modes, and no folder's path lands in the programs or the page.
#
# DIST_DIR moves dist/ (an earlier release's files there are replaced), JOBS sets the parallel jobs (default:
# nproc), RELEASE_CHECKS=0 leaves out the unit tests and the package's and the zip's checks, RECORD_MEASUREMENTS=0
# leaves measurements/figures.txt and MEASUREMENTS.md as they are (by default the files' sizes are written there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)  # as git names it, through any symbolic link
commit=${1:-HEAD}
dist=${DIST_DIR:-$root/dist}
jobs=${JOBS:-$(nproc)}

say() { echo "release: $*"; }
fail() {
  echo "release: FAIL: $*" >&2
  exit 1
}

# The checkout's own top folder: an unpacked source archive may lie inside another checkout.
if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" != "$root" ]; then
  fail "a release is made from a git checkout, which $root is not (an unpacked source archive builds and tests" \
    "with README's commands, but the release's times and its source archive come from the commit)"
fi
commit_id=$(git -C "$root" rev-parse --verify --quiet "$commit^{commit}") || fail "no commit $commit"
# Every time stamp of the release is the commit's: the compilers, CPack and the archives below read it.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit_id")
export SOURCE_DATE_EPOCH
version=$(git -C "$root" show "$commit_id:CMakeLists.txt" | sed -n 's/^project(velmirath VERSION \([0-9.]*\).*/\1/p')
[ -n "$version" ] || fail "CMakeLists.txt of $commit has no project(velmirath VERSION ...)"
say "velmirath $version from commit $commit_id ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC'))"

"$root/scripts/install-dependencies.sh" release

work=$(mktemp -d "${TMPDIR:-/tmp}/velmirath-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
# dist/ holds this release alone: an earlier one's files go, anything else stops the release.
mkdir -p "$dist"
dist=$(cd "$dist" && pwd)
rm -f "$dist"/velmirath-* "$dist"/velmirath_* "$dist/SHA256SUMS"
[ -z "$(ls -A "$dist")" ] || fail "$dist holds other files than a release's: $(ls -A "$dist" | tr '\n' ' ')"

# The source archive: a fixed umask for git's own tar writer (its members are root's, dated at the commit), and
# gzip without a name or a time in its header.
name=velmirath-$version
git -C "$root" -c tar.umask=0022 archive --format=tar --prefix="$name/" "$commit_id" | gzip -9 -n >"$dist/$name.tar.gz"

# Unpacked with the modes it holds, whatever the umask, and built with a git that refuses.
source=$work/$name
tar -x -z --same-permissions -f "$dist/$name.tar.gz" -C "$work"
mkdir "$work/no-git"
cat >"$work/no-git/git" <<'EOF'
#!/bin/sh
echo "release: the source archive's build ran git $*: it must build without git" >&2
exit 1
EOF
chmod 755 "$work/no-git/git"
export PATH=$work/no-git:$PATH

log() { # log NAME COMMAND...: runs the command with its output in the scratch folder, shown when it fails
  local file=$work/$1.log
  shift
  "$@" >"$file" 2>&1 || { tail -40 "$file" >&2; fail "$(basename "$file" .log) failed (the log's end above)"; }
}

# The Linux program and its package, with the unit tests and the package's check on the same build.
say "building the Debian package"
linux=$work/linux
checks=${RELEASE_CHECKS:-1}
log linux-configure cmake -S "$source" -B "$linux" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING="$([ "$checks" = 0 ] && echo OFF || echo ON)"
log linux-build cmake --build "$linux" -j"$jobs"
if [ "$checks" != 0 ]; then
  log unit-tests ctest --test-dir "$linux" -j"$jobs" --output-on-failure -LE 'soak|e2e'
  log package-check bash "$source/packaging/check-package.sh" "$linux"
fi
# CPack's ar writer gives the package's three members the modes the umask gives the files it writes first.
(umask 022 && log linux-package cpack -G DEB --config "$linux/CPackConfig.cmake" -B "$work/deb")
arch=$(dpkg --print-architecture)
cp "$work/deb/velmirath_${version}_$arch.deb" "$dist/"

say "building the Windows program"
log windows env JOBS="$jobs" "$source/scripts/build-windows.sh" "$work/windows"
cp "$work/windows/$name-windows-x64.zip" "$dist/"
[ "$checks" = 0 ] || log windows-check "$source/packaging/windows/check-zip.sh" "$dist/$name-windows-x64.zip" \
  "$linux/make-icon"

say "building the page"
log web env JOBS="$jobs" "$source/scripts/build-web.sh" "$work/web"
cp "$work/web/page/velmirath.html" "$dist/$name.html"
# The served page, in one folder named as the zip is.
mkdir -p "$work/page"
cp -R "$work/web/page" "$work/page/$name-web"
"$source/scripts/pack-zip.sh" "$work/page/$name-web" "$dist/$name-web.zip"

(cd "$dist" && LC_ALL=C ls | grep -v '^SHA256SUMS$' | xargs sha256sum >SHA256SUMS)
chmod 755 "$dist"
chmod 644 "$dist"/*
say "made in $dist:"
(cd "$dist" && for file in $(LC_ALL=C ls); do printf '  %-36s %10s bytes\n' "$file" "$(stat -c %s "$file")"; done)

if [ "${RECORD_MEASUREMENTS:-1}" != 0 ]; then
  size() { stat -c %s "$dist/$1"; }
  "$root/scripts/write-measurements.sh" set release.version "$version" \
    release.source_bytes "$(size "$name.tar.gz")" release.deb_bytes "$(size "velmirath_${version}_$arch.deb")" \
    release.windows_zip_bytes "$(size "$name-windows-x64.zip")" release.web_zip_bytes "$(size "$name-web.zip")" \
    release.one_file_bytes "$(size "$name.html")"
fi
