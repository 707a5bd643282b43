#!/usr/bin/env bash
# Builds the web page with Debian's Emscripten into build/web/page (or BUILD_DIR/page): scripts/build-web.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/web}
# Emscripten's tools run on Node.js and need Debian's node modules when the machine's node is another one.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target velmirath-web
page=$build_dir/page
bytes=$(($(stat -c %s "$page/velmirath.wasm") + $(stat -c %s "$page/velmirath.js")))
echo "The page is in $page (velmirath.wasm and velmirath.js: $bytes bytes)."
echo "Serve it with: python3 -m http.server --bind 127.0.0.1 --directory $page 8000"
