#!/usr/bin/env bash
# Builds the .deb from a built tree with CPack, checks what it holds with dpkg-deb, without installing it, and
# runs lintian on it: any error or warning fails (the deliberate informational tags are overridden in
# packaging/lintian-overrides, each with its reason).
#
#   packaging/check-package.sh BUILD_DIR
set -euo pipefail

build_dir=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# A tree built only for the tests (the sanitizer build) has neither the game nor its icons to package.
if [ ! -x "$build_dir/velmirath" ] || [ ! -f "$build_dir/icons/256x256/apps/velmirath.png" ]; then
  echo "SKIPPED: $build_dir holds no built game to package"
  exit 77
fi
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/install-dependencies.sh installs it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/out/velmirath_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one velmirath_*.deb, found: ${debs[*]}"
deb=${debs[0]}
version=$(sed -n 's/^project(velmirath VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "velmirath_${version}_${arch}.deb" ] || fail "unexpected file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmirath ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+\.[a-z]+>$' <<<"$(field Maintainer)" ||
  fail "Maintainer '$(field Maintainer)' is not a name with an address"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
grep -Eq '(^|, )libsdl2-2\.0-0( |,|$)' <<<"$depends" || fail "Depends lacks SDL2's runtime: $depends"
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb cannot read the control part"

# Every file the desktop needs, in its place under /usr, and nothing of the build's own (tests, tools). The
# launcher and the metainfo are named after the AppStream component id.
component_id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$source_dir"/packaging/*.metainfo.xml.in)
[ "$component_id" = "${component_id,,}" ] || fail "the AppStream component id $component_id is not in lower case"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort)
expected=(
  /usr/games/velmirath
  /usr/games/velmirath-text
  "/usr/share/applications/$component_id.desktop"
  /usr/share/doc/velmirath/changelog.gz
  /usr/share/doc/velmirath/copyright
  /usr/share/lintian/overrides/velmirath
  /usr/share/man/man6/velmirath.6.gz
  /usr/share/man/man6/velmirath-text.6.gz
  "/usr/share/metainfo/$component_id.metainfo.xml"
)
for size in 16 24 32 48 64 128 256 512; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/velmirath.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(printf '%s\n' "$listing") >&2 ||
  fail "the package's files differ from the expected list (< expected, > in the package)"
for program in velmirath velmirath-text; do
  dpkg-deb -c "$deb" | grep -E " \./usr/games/$program\$" | grep -q '^-rwxr-xr-x' || fail "$program is not executable"
done

# The files themselves, unpacked into a scratch folder: the program answers, each icon has its size, the launcher
# and the metainfo name each other and the program, the changelog's latest entry is this version.
root=$work/root
dpkg-deb -x "$deb" "$root"
"$root/usr/games/velmirath" --version | grep -qx "velmirath $version" || fail "the packaged program's --version"
"$root/usr/games/velmirath-text" --version </dev/null | grep -qx "velmirath-text $version" ||
  fail "the packaged terminal program's --version"
for size in 16 24 32 48 64 128 256 512; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/velmirath.png"
  # A PNG's header chunk holds the width and height as big-endian 32-bit numbers at bytes 16 to 23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done
launcher="$root/usr/share/applications/$component_id.desktop"
metainfo="$root/usr/share/metainfo/$component_id.metainfo.xml"
desktop-file-validate "$launcher" || fail "the packaged launcher"
# By its path, which works for root too, whose PATH lacks /usr/games.
grep -qx 'Exec=/usr/games/velmirath' "$launcher" && grep -qx 'Icon=velmirath' "$launcher" ||
  fail "the launcher does not start /usr/games/velmirath with its icon"
grep -q "<launchable type=\"desktop-id\">$component_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name the launcher $component_id.desktop"
for program in velmirath velmirath-text; do
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not name $program"
  zcat "$root/usr/share/man/man6/$program.6.gz" | grep -q "^\\.TH ${program^^} 6 [0-9-]* \"velmirath $version\" " ||
    fail "the manual page's heading of $program does not name velmirath $version"
done
metainfo_version=$(sed -n 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -1)
[ "$metainfo_version" = "$version" ] || fail "the metainfo's newest release is '$metainfo_version', the package is $version"
changelog_version=$(zcat "$root/usr/share/doc/velmirath/changelog.gz" | sed -n '1s/^velmirath (\([^)]*\)) .*/\1/p')
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is for '$changelog_version', the package is $version (NEWS.md)"

# Lintian as a Debian archive would run it, with the overrides the package carries; its root warning aside.
if ! lintian --info --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
  grep -v '^running with root privileges' "$work/lintian.log" >&2
  fail "lintian reports errors or warnings"
fi
grep -v '^running with root privileges' "$work/lintian.log" || true
echo "package ok: $(basename "$deb"), Depends: $depends, lintian: no error or warning"
