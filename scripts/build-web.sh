#!/usr/bin/env bash
# Builds the web page with Debian's Emscripten into build/web/page (or BUILD_DIR/page): scripts/build-web.sh [BUILD_DIR]
# The page's icons are drawn by the desktop's make-icon, so that is built first for this machine, in
# BUILD_DIR/host-tools. JOBS sets how many compilers run at once (all processors by default). Without Emscripten
# it installs what the page needs first (scripts/install-dependencies.sh web).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v emcmake >/dev/null || scripts/install-dependencies.sh web
build_dir=${1:-build/web}
jobs=${JOBS:-$(nproc)}
tools_dir=$build_dir/host-tools
cmake -S . -B "$tools_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$tools_dir" -j"$jobs" --target make-icon >/dev/null
# Emscripten's tools run on Node.js and need Debian's node modules when the machine's node is another one.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
make_icon=$(cd "$tools_dir" && pwd)/make-icon
emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DVELMIRATH_MAKE_ICON="$make_icon" >/dev/null
cmake --build "$build_dir" -j"$jobs" --target velmirath-page
page=$build_dir/page
bytes=$(($(stat -c %s "$page/velmirath.wasm") + $(stat -c %s "$page/velmirath.js")))
echo "The page is in $page (velmirath.wasm and velmirath.js: $bytes bytes)."
echo "Serve it with: python3 -m http.server --bind 127.0.0.1 --directory $page 8000"
echo "The page in one file, to open from disk or to share: $page/velmirath.html ($(stat -c %s "$page/velmirath.html") bytes)."
