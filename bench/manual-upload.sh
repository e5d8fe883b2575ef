#!/usr/bin/env bash
# Manual upload against one local s3rver (started here, on 127.0.0.1): 20 screenshots uploaded by
# hand as the Upload pane does, until their links are on the clipboard (dz_manual_upload_tool, on
# Xvfb), against `aws s3 cp` and `s3cmd put` of the same 20 files, one run each. Target: ours
# divided by the faster of the two below 1.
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
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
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

ours_run() { xvfb-run -a -s "-screen 0 1920x1080x24" "$tool" --endpoint "$endpoint" --bucket dz-test "${shots[@]}"; }
aws_run() { for f in "${shots[@]}"; do /usr/bin/aws --endpoint-url "$endpoint" s3 cp "$f" "s3://dz-test/aws/$(basename "$f")" --only-show-errors; done; }
s3cmd_run() {
  s3cmd --access_key=S3RVER --secret_key=S3RVER --host="$host" --host-bucket="$host" --no-ssl --no-check-md5 \
    --config=/dev/null --quiet put "${shots[@]}" s3://dz-test/s3cmd/
}

ours=$(seconds ours_run)
ours_batch=$(cat "$scratch/out")
aws=$(seconds aws_run)
s3c=$(seconds s3cmd_run)

echo "20 screenshots (1920 x 1080 PNG) to s3rver on 127.0.0.1, wall time of the command"
printf '  %-44s %8s s  (batch %s s)\n' "ours: uploaded by hand, links on the clipboard" "$ours" "$ours_batch"
printf '  %-44s %8s s\n' "aws s3 cp, one file a call" "$aws"
printf '  %-44s %8s s\n' "s3cmd put, all files in one call" "$s3c"
awk -v a="$ours" -v b="$aws" -v c="$s3c" 'BEGIN {
  best = b < c ? b : c; r = a / best
  printf "  ours / faster reference: %.2f (target < 1): %s\n", r, r < 1 ? "met" : "NOT met"
  exit r < 1 ? 0 : 1 }'
