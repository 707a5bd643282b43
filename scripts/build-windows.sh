#!/usr/bin/env bash
# Builds the Windows program and its zip: scripts/build-windows.sh [BUILD_DIR]   (BUILD_DIR defaults to build/windows)
#
# Installs what is missing, builds SDL2 for Windows from Debian's own source package when its cache lacks it, then
# cross-builds the game with the `windows` preset and packs velmirath-<version>-windows-x64.zip (scripts/pack-zip.sh).
#
# SDL2's cache is kept outside the build folders, keyed by its version and by how it is built:
# ${VELMIRATH_CACHE:-${XDG_CACHE_HOME:-~/.cache}/velmirath}/sdl2-mingw-<version>-<recipe>. It is built to the same
# bytes on any machine (no build folder's path in it, no link time in its header), so that a release made
# elsewhere holds the same SDL2.dll. Its source package comes through
# an apt configuration of this script's own (its sources list with one deb-src line for bookworm, its own state and
# cache folders), so the machine's apt set-up stays untouched. JOBS sets the build's parallel jobs (default: nproc).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build/windows}
jobs=${JOBS:-$(nproc)}

sdl2_version=2.26.5+dfsg-1  # Debian 12's, the same SDL2 the Linux program links against
cache_root=${VELMIRATH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmirath}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
sdl2_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DSDL_SHARED=ON -DSDL_STATIC=OFF  # SDL2.dll beside the program, linked through its import library
  -DSDL_TEST=OFF
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp
)

"$root/scripts/install-dependencies.sh" windows

# The machine's own Debian mirror, from its apt sources; Debian's redirector where none is named.
debian_mirror() {
  local uri
  uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk 'BEGIN { RS = ""; FS = "\n" } /Suites:[^\n]*bookworm/ && !/debian-security/ {
      for (i = 1; i <= NF; i++) if ($i ~ /^URIs:/) { split($i, f, " "); print f[2]; exit } }')
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && / bookworm / { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; exit } }' \
    /etc/apt/sources.list 2>/dev/null || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

build_sdl2() {
  local work mirror apt_options started partial sdl2_time
  started=$SECONDS
  work=$(mktemp -d)
  # Installed beside the cache and moved into its place once complete, so that an interrupted build leaves no half
  # a cache behind; SDL2's CMake files find their prefix from where they lie.
  partial=$(mktemp -d "$sdl2_cache.partial.XXXXXX")
  # shellcheck disable=SC2064  # the folders are known now
  trap "rm -rf '$work' '$partial'" EXIT
  mirror=$(debian_mirror)
  echo "build-windows: building SDL2 $sdl2_version for Windows from Debian's source package ($mirror)"
  mkdir -p "$work/apt/state/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/source"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" >"$work/apt/sources.list"
  apt_options=(
    -o Dir::Etc::sourcelist="$work/apt/sources.list" -o Dir::Etc::sourceparts="$work/apt/parts"
    -o Dir::State="$work/apt/state" -o Dir::Cache="$work/apt/cache"
  )
  # apt fetches as its own unprivileged user where it can; it cannot write into a private scratch folder.
  [ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" -qq update
  (cd "$work/source" && apt-get "${apt_options[@]}" -qq source --download-only "libsdl2=$sdl2_version" >/dev/null)
  dpkg-source --no-check -x "$work/source/libsdl2_$sdl2_version.dsc" "$work/source/sdl2" >/dev/null
  # SDL's assertions name their source files: the scratch folder's path is mapped out of them. The time stamp that
  # the linker and strip write into the DLL's header is the source package's own, from its changelog.
  sdl2_time=(env SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$work/source/sdl2/debian/changelog" -STimestamp)")
  "${sdl2_time[@]}" cmake -S "$work/source/sdl2" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${sdl2_options[@]}" \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/source/sdl2=sdl2 -ffile-prefix-map=$work/build=build" \
    -DCMAKE_INSTALL_PREFIX="$partial/prefix" >"$work/configure.log" 2>&1 ||
    { tail -30 "$work/configure.log" >&2; return 1; }
  "${sdl2_time[@]}" cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 ||
    { tail -30 "$work/build.log" >&2; return 1; }
  "${sdl2_time[@]}" cmake --install "$work/build" --strip >/dev/null
  echo "$recipe" >"$partial/recipe"
  # Another build that finished first has put the same in place: its copy stays (and is in use: it is not removed).
  mv -T "$partial" "$sdl2_cache" 2>/dev/null || true
  echo "build-windows: SDL2 built in $((SECONDS - started)) s, cached in $sdl2_cache"
}

# What the cached build was made with, this script's way of building it included: a different recipe builds it
# again, into a folder of its own.
recipe=$( { printf '%s\n' "$sdl2_version" "${sdl2_options[@]}"; cat "$toolchain"; declare -f build_sdl2; } |
  sha256sum | cut -c1-16)
sdl2_cache=$cache_root/sdl2-mingw-$sdl2_version-$recipe
sdl2_prefix=$sdl2_cache/prefix

if [ -f "$sdl2_prefix/lib/cmake/SDL2/SDL2Config.cmake" ] && [ "$(cat "$sdl2_cache/recipe" 2>/dev/null)" = "$recipe" ]; then
  echo "build-windows: SDL2 $sdl2_version for Windows from the cache in $sdl2_cache"
else
  mkdir -p "$cache_root"
  build_sdl2
fi

cd "$root"
cmake --preset windows -B "$build_dir" -DVELMIRATH_SDL2_PREFIX="$sdl2_prefix" -DVELMIRATH_NATIVE_JOBS="$jobs" >/dev/null
cmake --build "$build_dir" -j"$jobs" >"$build_dir/build.log" 2>&1 ||
  { grep -E 'error|Error' "$build_dir/build.log" | head -40 >&2; tail -20 "$build_dir/build.log" >&2; exit 1; }
# The zip's folder, named as the zip is, with the programs stripped; packed to the same bytes wherever it is made.
version=$(sed -n 's/^project(velmirath VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=velmirath-$version-windows-x64
rm -rf "$build_dir/zip"
cmake --install "$build_dir" --strip --prefix "$build_dir/zip/$name" >/dev/null
zip=$build_dir/$name.zip
"$root/scripts/pack-zip.sh" "$build_dir/zip/$name" "$zip"
echo "build-windows: $zip ($(stat -c %s "$zip") bytes)"
