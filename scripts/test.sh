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

# clang-tidy and cppcheck on the project's code, and the Windows program's build, run beside the sanitizers and
# the fuzzers, whose results, like theirs, do not depend on how busy the machine is; each on half the processors.
# The end-to-end tests below, which measure time, run on a quiet machine again.
mkdir -p build
half_the_processors=$((($(nproc) + 1) / 2))
JOBS=$half_the_processors setsid scripts/check-static.sh >build/check-static.log 2>&1 &
static_checks=$!
JOBS=$half_the_processors setsid scripts/build-windows.sh >build/build-windows.log 2>&1 &
windows_build=$!
# Each in a process group of its own, which a failure below stops whole.
trap 'kill -- "-$static_checks" "-$windows_build" 2>/dev/null || true' EXIT

# The whole test suite again under the address and undefined-behaviour sanitizers, every finding fatal.
sanitized_log=build/asan-ubsan.log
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
static_status=0
wait "$static_checks" || static_status=$?
cat build/check-static.log
[ "$static_status" -eq 0 ] || exit 1
# A failed build is told by test-windows.sh, which builds again (nothing, when this build is done).
wait "$windows_build" || true
trap - EXIT
# The real game in a real X server, played to its end with key events from outside.
scripts/test-e2e.sh build/test
# The window remembered between runs, in a real X server.
scripts/test-settings-e2e.sh build/test
# The window's speech, heard by a speech service of the tests' own, in a real X server.
scripts/test-speech-e2e.sh build/test
# The Windows program: cross-built with its zip, then played to its end under Wine in an X server.
scripts/test-windows.sh build/test
# A release made twice, in other folders, minutes apart and with another time zone, locale, umask and user, gives
# the same files byte for byte.
scripts/check-reproducible.sh
