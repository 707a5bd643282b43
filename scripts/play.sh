#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: scripts/play.sh [GAME_ARGUMENT...]
# JOBS sets how many compilers run at once (all processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
scripts/install-dependencies.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release -j"$jobs" --target velmirath
exec build/release/velmirath "$@"
