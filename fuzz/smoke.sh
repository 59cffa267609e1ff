#!/usr/bin/env bash
# Builds the fuzz targets with clang, every library instrumented for coverage,
# and runs each from its corpus (seeded by its fixture writer) with ASan,
# UBSan and leak detection. Corpora stay in build/fuzz-corpus/<target>
# between runs. FUZZ_SECONDS sets the time per target (default 10),
# FUZZ_JOBS how many targets run at once (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-10}
jobs=${FUZZ_JOBS:-1}
build=build/fuzz
corpora=build/fuzz-corpus
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSM_SANITIZE=ON -DSM_FUZZ=ON -DSM_BUILD_TESTS=OFF -DSM_BUILD_BENCH=OFF >/dev/null
targets=$(cat "$build/fuzz-targets.txt")
if [ -z "$targets" ]; then
  echo "fuzz: no targets"
  exit 0
fi
cmake --build "$build" -j "$(nproc)" --target ${targets//;/ }

# A library without coverage edges leaves libFuzzer blind inside it. Tables
# with no function of their own (only the sanitizer's constructors) have none.
blind=0
for lib in $(find "$build" -name 'libsm_*.a' | sort); do
  symbols=$(nm "$lib")
  grep ' [Tt] ' <<<"$symbols" | grep -qv 'asan\.module_[cd]tor' || continue
  if ! grep -q '__sanitizer_cov' <<<"$symbols"; then
    echo "fuzz: $lib holds no coverage instrumentation"
    blind=1
  fi
done
[ "$blind" = 0 ] || exit 1

# Each target writes its own log; a failing one leaves its name in the
# failed list, and its log is shown once every target has ended, so that
# targets running at once do not interleave their reports.
failed_list=$build/fuzz-failed.txt
: >"$failed_list"
run_target() {
  local t=$1 corpus="$corpora/$1" log="$build/$1.log"
  mkdir -p "$corpus"
  SM_FUZZ_WRITE_SEEDS="$corpus" "$build/fuzz/$t" || true
  if ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp nice "$build/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=4096 \
      -artifact_prefix="$build/$t-" "$corpus" 2>"$log"; then
    # The last status line carries the final coverage and speed.
    local last
    last=$(grep -a 'cov:' "$log" | tail -1)
    echo "fuzz: $t ${seconds}s cov: $(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")" \
      "exec/s: $(sed -n 's/.*exec\/s: \([0-9]*\).*/\1/p' <<<"$last")"
  else
    echo "fuzz: $t FAILED"
    echo "$t" >>"$failed_list"
    return 1
  fi
}

failed=0
running=0
for t in ${targets//;/ }; do
  run_target "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$failed" != 0 ] || [ -s "$failed_list" ]; then
  while read -r t; do
    echo "== fuzz: $t failed; the end of $build/$t.log:"
    tail -50 "$build/$t.log"
  done <"$failed_list"
  echo "fuzz: failed targets: $(tr '\n' ' ' <"$failed_list")"
  exit 1
fi
echo "fuzz: all targets ran clean"
