#!/usr/bin/env bash
# Installs what the tests need, builds a debug build with ASan and UBSan and runs every test.
# Arguments go to ctest (for example: -L x11).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/s3rver.sh install

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDZ_SANITIZE=ON >/dev/null
cmake --build build/debug

# The session bus is the tests' own (scripts/test-bus.conf): nothing installed on the machine is
# activated inside it.
exec dbus-run-session --config-file="$PWD/scripts/test-bus.conf" -- bash scripts/test-session.sh build/debug "$@"
