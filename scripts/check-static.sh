#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) and cppcheck (tools/cppcheck-suppressions.txt) on the game, the hosts, the
# tools and the fuzz targets, and clang-tidy also on the tests and benchmarks (tests/.clang-tidy says what it
# leaves out there); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/static
mkdir -p "$build"
# Only the compile commands are needed; nothing is built.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }

# The files this build compiles (a host for another platform stays out), and the fuzz targets, which only a
# clang build compiles; clang-tidy takes their flags from their neighbours in src/.
root="$(pwd)"
mapfile -t sources < <(
  { sed -n 's#^ *"file": "'"$root"'/\(\(src\|tools\)/[^"]*\.cpp\)",*$#\1#p' "$build/compile_commands.json"
    find fuzz -name '*.cpp'; } | sort -u)
mapfile -t test_sources < <(
  sed -n 's#^ *"file": "'"$root"'/\(\(tests\|bench\)/[^"]*\.cpp\)",*$#\1#p' "$build/compile_commands.json" | sort -u)
jobs=${JOBS:-$(nproc)}  # JOBS sets how many checkers run at once (all processors by default)
status=0

tidy_log="$build/clang-tidy.log"
if printf '%s\n' "${sources[@]}" "${test_sources[@]}" |
     xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet >"$tidy_log" 2>&1; then
  echo "clang-tidy: ${#sources[@]} files and ${#test_sources[@]} of the tests and benchmarks, no finding"
else
  echo "clang-tidy: findings (whole log in $tidy_log):"
  grep -E '(warning|error):' "$tidy_log" | sort -u
  status=1
fi

cppcheck_log="$build/cppcheck.log"
if cppcheck --std=c++20 --language=c++ -I src --enable=warning,style,performance,portability --inline-suppr \
     --suppressions-list=tools/cppcheck-suppressions.txt --error-exitcode=1 -q -j "$jobs" \
     --template='{file}:{line}: {severity}: {message} [{id}]' "${sources[@]}" >"$cppcheck_log" 2>&1; then
  echo "cppcheck: ${#sources[@]} files, no finding"
else
  echo "cppcheck: findings:"
  cat "$cppcheck_log"
  status=1
fi
exit "$status"
