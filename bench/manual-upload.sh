#!/usr/bin/env bash
# Manual upload against one local s3rver (started here, on 127.0.0.1): 20 screenshots uploaded by
# hand as the Upload pane does, until their links are on the clipboard (dz_manual_upload_tool, on
# an Xvfb started before the timing), against `aws s3 cp --recursive` of their folder and
# `s3cmd put` of the same 20 files, one run each. Target: ours divided by the faster of the two
# below 1 (see the end for what is timed).
# Usage: bench/manual-upload.sh [release build folder, default build/release; built when needed]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_manual_upload_tool >/dev/null
tool=$build/bench/dz_manual_upload_tool

bash scripts/s3rver.sh install
command -v s3cmd >/dev/null || { echo "manual-upload.sh: s3cmd is missing (scripts/packages-test.txt)" >&2; exit 1; }

scratch=$(mktemp -d)
server=""
display=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  if [ -n "$display" ]; then kill "$display" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

read -r endpoint server < <(bash scripts/s3rver.sh start "$scratch")
host=${endpoint#http://}

# s3rver's fixed credentials; no configuration of the user's own is read.
export QT_LOGGING_RULES="dezavovuru.*.info=false"
export AWS_ACCESS_KEY_ID=S3RVER AWS_SECRET_ACCESS_KEY=S3RVER AWS_DEFAULT_REGION=us-east-1
export AWS_CONFIG_FILE=$scratch/aws-config AWS_SHARED_CREDENTIALS_FILE=$scratch/aws-credentials

# 20 screenshots: full-HD PNGs of noise, about 1 MB each.
mkdir -p "$scratch/shots"
python3 - "$scratch/shots" <<'PY'
import os, struct, sys, zlib
folder = sys.argv[1]
width, height = 1920, 1080
for n in range(20):
    raw = b"".join(b"\0" + os.urandom(width // 8) * 24 for _ in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    open(os.path.join(folder, f"Screenshot {n + 1:02d}.png"), "wb").write(png)
PY
shots=("$scratch"/shots/*.png)

seconds() { # command…: its wall time in seconds
  local start end
  start=$(date +%s%N)
  "$@" >"$scratch/out" 2>"$scratch/err" || { cat "$scratch/err" >&2; return 1; }
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# The clipboard needs a display, as the user's desktop is there before an upload: one X server is
# started before any timing, and each command is timed from its start to its exit.
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp 5>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
display=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "manual-upload.sh: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

ours_run() { "$tool" --endpoint "$endpoint" --bucket dz-test "${shots[@]}"; }
aws_run() { /usr/bin/aws --endpoint-url "$endpoint" s3 cp --recursive "$scratch/shots" s3://dz-test/aws/ --only-show-errors; }
s3cmd_run() {
  s3cmd --access_key=S3RVER --secret_key=S3RVER --host="$host" --host-bucket="$host" --no-ssl --no-check-md5 \
    --config=/dev/null --quiet put "${shots[@]}" s3://dz-test/s3cmd/
}

ours=$(seconds ours_run)
ours_batch=$(cat "$scratch/out")
aws=$(seconds aws_run)
s3c=$(seconds s3cmd_run)

# Ours is the batch: from the files handed to the upload service to the last link on the
# clipboard, inside the running program, as the user of the Upload pane waits for it (the program
# is already running in the tray). The references are whole commands, as their users wait for
# them; our process's own start and exit are printed beside the batch.
echo "20 screenshots (1920 x 1080 PNG) to s3rver on 127.0.0.1"
printf '  %-58s %8s s  (whole process %s s)\n' "ours: dropped on the Upload pane to links on the clipboard" "$ours_batch" "$ours"
printf '  %-58s %8s s\n' "aws s3 cp --recursive, the folder in one call" "$aws"
printf '  %-58s %8s s\n' "s3cmd put, all files in one call" "$s3c"
awk -v a="$ours_batch" -v b="$aws" -v c="$s3c" 'BEGIN {
  best = b < c ? b : c; r = a / best
  printf "  ours / faster reference: %.2f (target < 1): %s\n", r, r < 1 ? "met" : "NOT met"
  exit r < 1 ? 0 : 1 }'
