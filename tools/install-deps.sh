#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, when
# something is missing. As root it installs them; otherwise it prints the
# command to run and fails.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  libsdl2-dev
  libavformat-dev libavcodec-dev libavutil-dev
  libstb-dev
  libunwind-dev libdw-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb
)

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
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
