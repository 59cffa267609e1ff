#!/usr/bin/env bash
# Builds the game, writes the demo data tree and starts the game in it.
# Extra arguments and SALTMARROW_* settings pass through.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh play
# The release build carries debug information: a crash report names file and line.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSM_BUILD_TESTS=OFF -DSM_BUILD_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target saltmarrow-reference make_demo_data
build/release/make_demo_data build/demo-data
cd build/demo-data
exec ../release/saltmarrow-reference "$@"
