#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMIRATH_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
# The web page, built with Emscripten and played through in headless Chromium against the replay built above.
scripts/build-web.sh build/web >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)

# The whole test suite again under the address and undefined-behaviour sanitizers, every finding fatal.
sanitized_log=build/asan-ubsan.log
mkdir -p build
if ! { cmake --preset asan-ubsan && cmake --build --preset asan-ubsan -j"$(nproc)" --target velmirath-tests; } \
     >"$sanitized_log" 2>&1; then
  tail -40 "$sanitized_log"; exit 1
fi
if ctest --preset asan-ubsan -j"$(nproc)" >"$sanitized_log" 2>&1; then
  echo "asan-ubsan: $(grep -E 'tests passed' "$sanitized_log")"
else
  grep -vE '^ +Start |Test +#[0-9]+: .* Passed' "$sanitized_log"; exit 1
fi
# libFuzzer on number entry and on the tune notation, about 30 s each.
fuzz/run.sh
# clang-tidy and cppcheck on the project's code.
scripts/check-static.sh
# The real game in a real X server, played to its end with key events from outside.
scripts/test-e2e.sh build/test
# The window remembered between runs, in a real X server.
scripts/test-settings-e2e.sh build/test
# The Windows program: cross-built with its zip, then played to its end under Wine in an X server.
scripts/test-windows.sh build/test
