#!/usr/bin/env bash
# Installs the Debian packages that are missing: "play" for what building
# and playing need (./run.sh), no argument for everything the tests, the
# benchmarks and the fuzzers need as well (./test.sh). As root it installs
# them; otherwise it prints the commands to run and fails.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev
  libavformat-dev libavcodec-dev libavutil-dev
  libstb-dev
  libunwind-dev libdw-dev
)
full=(
  "${play[@]}" git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb
)

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  "") packages=("${full[@]}") ;;
  *)
    echo "usage: tools/install-deps.sh [play]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "install-deps: missing packages; run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
