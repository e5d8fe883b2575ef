#!/usr/bin/env bash
# Installs what the program needs, builds a release build and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target dezavovuru

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting a virtual one (Xvfb) for Dezavovuru V."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/release/dezavovuru "$@"
fi
exec build/release/dezavovuru "$@"
