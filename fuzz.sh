#!/usr/bin/env bash
# A longer fuzz run of every target: FUZZ_SECONDS per target (default 600),
# FUZZ_JOBS targets at once (default 1). The corpora grow between runs.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
FUZZ_SECONDS=${FUZZ_SECONDS:-600} exec fuzz/smoke.sh
