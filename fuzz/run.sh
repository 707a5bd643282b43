#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from the seed corpus.
# FUZZ_SECONDS sets the time per target (default 30). A finding stops with its input kept in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-30}"
build=build/fuzz
findings="$build/findings"
log_dir="$build/logs"

mkdir -p "$findings" "$log_dir"
cmake --preset fuzz >"$log_dir/configure.log" 2>&1 || { cat "$log_dir/configure.log"; exit 1; }
cmake --build --preset fuzz -j"$(nproc)" >"$log_dir/build.log" 2>&1 || { tail -40 "$log_dir/build.log"; exit 1; }

# name and the longest input in bytes: a key sequence a little past one full entry, a tune text.
targets=("number_entry 1024" "tune 512")
status=0
for target in "${targets[@]}"; do
  read -r name max_len <<<"$target"
  # The seed corpus stays as it is in the repo; what the run adds goes to a scratch copy.
  corpus="$(mktemp -d)"
  cp fuzz/corpus/"$name"/* "$corpus"/
  log="$log_dir/$name.log"
  if "$build/velmirath-fuzz-$name" "$corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$name-" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    echo "fuzz $name: FINDING (log $log, input in $findings)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -20 || tail -30 "$log"
    status=1
  fi
  rm -rf "$corpus"
done
exit "$status"
