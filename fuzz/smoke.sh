#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each briefly from its seeds.
# FUZZ_SECONDS sets the time per target (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-10}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSM_SANITIZE=ON -DSM_FUZZ=ON -DSM_BUILD_TESTS=OFF -DSM_BUILD_BENCH=OFF >/dev/null
targets=$(cat "$build/fuzz-targets.txt")
if [ -z "$targets" ]; then
  echo "fuzz: no targets"
  exit 0
fi
cmake --build "$build" -j "$(nproc)" --target ${targets//;/ }
for t in ${targets//;/ }; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  SM_FUZZ_WRITE_SEEDS="$corpus" "$build/fuzz/$t" || true
  echo "fuzz: $t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=4096 \
    -print_final_stats=0 "$corpus" 2>"$build/$t.log" || { tail -50 "$build/$t.log"; exit 1; }
done
echo "fuzz: all targets ran clean"
