#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz smoke runs.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
# Tests start the game headless.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SALTMARROW_AUDIO_DEVICE=${SALTMARROW_AUDIO_DEVICE:-dummy}

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
}

echo "== rooms"
tools/check_rooms.sh

echo "== tests"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests under ASan + UBSan"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DSM_SANITIZE=ON -DSM_BUILD_BENCH=OFF

# --- ThreadSanitizer: the os and platform tests, whose threads, locks and
# fibers it watches (the build holds only those tests).
echo "== os and platform tests under ThreadSanitizer"
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp} \
  run_suite build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSM_SANITIZE=thread -DSM_BUILD_BENCH=OFF
# --- end of the ThreadSanitizer phase

if [ -x fuzz/smoke.sh ]; then
  echo "== fuzz smoke"
  fuzz/smoke.sh
fi

# The build generates code from checked-in inputs: it must change no tracked file.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git diff --exit-code --stat -- . ':(exclude)generated/image_addresses.lock'
fi
echo "test.sh: all suites passed"
