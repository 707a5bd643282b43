#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: `play` for building and running the game,
# `windows` for cross-building the Windows program as well, `web` for building the web page as well (what
# scripts/build-web.sh needs), `release` for every file of a release (scripts/release.sh: the Windows program, the
# page, the package, their checks and the unit tests) as well, `test` (the default) for everything the test command
# needs as well.
set -euo pipefail
profile=${1:-test}
case $profile in
  play | windows | web | release | test) ;;
  *) echo "install-dependencies.sh: no profile '$profile' (play, windows, web, release or test)" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev
  libspeechd-dev libdbus-1-dev
  console-setup-linux
)
if [ "$profile" = windows ] || [ "$profile" = release ] || [ "$profile" = test ]; then
  packages+=(g++-mingw-w64-x86-64-posix dpkg-dev debian-archive-keyring)
fi
if [ "$profile" = web ] || [ "$profile" = release ] || [ "$profile" = test ]; then
  packages+=(emscripten)
fi
if [ "$profile" = release ] || [ "$profile" = test ]; then
  packages+=(zip libgtest-dev libbenchmark-dev desktop-file-utils appstream lintian icoutils imagemagick)
fi
if [ "$profile" = test ]; then
  packages+=(
    wine64 icoutils tmux python3 dbus-daemon
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-tidy cppcheck
    chromium
    xvfb xdotool openbox imagemagick x11-utils libxext-dev libxtst-dev desktop-file-utils appstream dpkg-dev lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "$profile" = release ] || [ "$profile" = test ]; then
  # The page's build and the browser test run on Node.js; a node installed from elsewhere, with its own npm, serves
  # as well.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
