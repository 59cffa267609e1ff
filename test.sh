#!/usr/bin/env bash
# Checks that each room names only the rooms below it, by its includes and
# by the symbols its library links, then builds and runs every test: the release build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, every test again under
# ThreadSanitizer, then the fuzz smoke runs (FUZZ_SECONDS per target,
# FUZZ_JOBS targets at once, by default one a core), then checks that the
# build left the generated files as they are checked in. Each phase prints its duration; a failure
# names its phase.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

# Parallel build and test jobs (and fuzz targets at once): SM_JOBS, default all cores.
jobs=${SM_JOBS:-$(nproc)}
# Tests start the game headless.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SALTMARROW_AUDIO_DEVICE=${SALTMARROW_AUDIO_DEVICE:-dummy}

started=$SECONDS

# phase NAME COMMAND...: runs the command with errexit in a subshell of its
# own; on failure the script ends naming the phase.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  set +e
  (set -e; "$@")
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "== $name: FAILED after $((SECONDS - start)) s"
    echo "test.sh: FAILED in phase \"$name\"" >&2
    exit "$status"
  fi
  echo "== $name: passed in $((SECONDS - start)) s"
}

# The sources first, then the room libraries of the release build and
# their linked symbols.
rooms_check() {
  tools/check_rooms.sh
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release
  local targets
  targets=$(tools/check_rooms.sh --libraries)
  # shellcheck disable=SC2086
  cmake --build build/test -j "$jobs" --target $targets
  tools/check_rooms.sh --build build/test
}

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
}

# Leak detection is on: the suppressions name only leaks inside SDL, FFmpeg
# or the C library.
asan_suite() {
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp print_suppressions=0} \
    run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DSM_SANITIZE=ON -DSM_BUILD_BENCH=OFF
}

# --- ThreadSanitizer: every test, unit and process, with the game's workers,
# locks and fibers watched.
tsan_suite() {
  TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp} \
    run_suite build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSM_SANITIZE=thread -DSM_BUILD_BENCH=OFF
}
# --- end of the ThreadSanitizer suite

# The build regenerates generated/ from checked-in inputs; the address lock
# may grow on purpose when a variable is added.
check_generated() {
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
  local changed
  changed=$(git status --porcelain -- generated ':(exclude)generated/image_addresses.lock')
  [ -z "$changed" ] && return 0
  echo "The build rewrote generated files that differ from the checked-in ones:"
  echo "$changed"
  git --no-pager diff --stat -- generated ':(exclude)generated/image_addresses.lock'
  echo "generated/ is written by tools/gen_globals from the image.def manifests and records.schema;"
  echo "a change to those inputs must be committed together with the files the build regenerates."
  return 1
}

# --- Benchmark smoke: every benchmark of the release build once, with a
# very short time per case, BENCH_JOBS binaries at once (by default one a
# core); a binary that crashes or fails, or a case that reports an error,
# fails the phase.
bench_smoke_one() {
  local bench=$1 name out
  name=$(basename "$bench")
  out=$2/$name
  if ! "$bench" --benchmark_min_time=0.001 --benchmark_out="$out.json" --benchmark_out_format=json \
    >"$out.log" 2>&1; then
    echo "$name: FAILED"
    tail -n 20 "$out.log"
    return 1
  fi
  if grep -q '"error_occurred": true' "$out.json"; then
    echo "$name: a case reported an error"
    grep '"error_message"' "$out.json"
    return 1
  fi
  echo "$name: ok"
}

bench_smoke() {
  local out status=0
  out=$(mktemp -d)
  export -f bench_smoke_one
  printf '%s\n' build/test/bench/*_bench |
    xargs -P "${BENCH_JOBS:-$jobs}" -I{} bash -c 'bench_smoke_one "$1" "$2"' _ {} "$out" || status=1
  rm -rf "$out"
  return "$status"
}
# --- end of the benchmark smoke

phase "rooms" rooms_check
phase "tests (Release)" run_suite build/test -DCMAKE_BUILD_TYPE=Release
phase "benchmark smoke" bench_smoke
phase "tests under ASan + UBSan" asan_suite
phase "tests under ThreadSanitizer" tsan_suite
if [ -x fuzz/smoke.sh ]; then
  phase "fuzz smoke" env FUZZ_JOBS="${FUZZ_JOBS:-$jobs}" fuzz/smoke.sh
fi
phase "generated files unchanged" check_generated
echo "test.sh: all phases passed in $((SECONDS - started)) s"
