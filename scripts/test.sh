#!/usr/bin/env bash
# Installs what the tests need, builds a debug build with ASan and UBSan and runs every test.
# Arguments go to ctest (for example: -L x11).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/s3rver.sh install

# The test build compiles 32 sources as one (unity build), with line tables only as debug data (what
# the sanitizers' reports need) and its modules as shared libraries (each test program then holds its
# own tests only): a cold build fits two cores and a few gigabytes. The benchmarks are compiled too,
# not run, so that a change that breaks one shows here.
started=$SECONDS
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDZ_SANITIZE=ON -DDZ_BUILD_BENCH=ON -DDZ_MODULE_KIND=SHARED \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=32 -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/debug
built=$SECONDS

# The session bus is the tests' own (scripts/test-bus.conf): nothing installed on the machine is
# activated inside it.
status=0
dbus-run-session --config-file="$PWD/scripts/test-bus.conf" -- bash scripts/test-session.sh build/debug "$@" || status=$?
echo "Wall time on $(nproc) cores: build $((built - started)) s, tests $((SECONDS - built)) s" >&2
exit "$status"
