#!/usr/bin/env bash
# Multipart upload against one local s3rver (started here, on 127.0.0.1): a 200 MB file with our
# uploader (dz_cloud_upload_tool) and with boto3 set alike (10 MiB parts, threshold 50 MiB, one
# part at a time, no threads), the AWS command line with its own defaults for reference; then the
# peak memory of our tool for a 100 MB and a 400 MB file. Targets: ours/boto3 at most 0.9; the two
# peaks within 8 MiB of each other.
# Usage: bench/cloud-upload.sh [release build folder, default build/release; built when needed]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target dz_cloud_upload_tool >/dev/null
tool=$build/bench/dz_cloud_upload_tool

bash scripts/s3rver.sh install

scratch=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

read -r endpoint server < <(bash scripts/s3rver.sh start "$scratch")

# s3rver's fixed credentials; no configuration of the user's own is read. Our tool's info lines stay quiet.
export QT_LOGGING_RULES="dezavovuru.S3MultipartUploader.info=false"
export AWS_ACCESS_KEY_ID=S3RVER AWS_SECRET_ACCESS_KEY=S3RVER AWS_DEFAULT_REGION=us-east-1
export AWS_CONFIG_FILE=$scratch/aws-config AWS_SHARED_CREDENTIALS_FILE=$scratch/aws-credentials

for mb in 100 200 400; do head -c $((mb * 1000 * 1000)) /dev/urandom >"$scratch/$mb.bin"; done

seconds() { # command…: runs it and prints its wall time in seconds; its output goes to $scratch/out
  local start end
  start=$(date +%s%N)
  "$@" >"$scratch/out"
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

boto3_upload() { # file key: prints the upload's own time in seconds
  /usr/bin/python3 - "$endpoint" "$1" "$2" <<'PY'
import sys, time
import boto3
from boto3.s3.transfer import TransferConfig
from botocore.config import Config

endpoint, path, key = sys.argv[1:4]
s3 = boto3.client("s3", endpoint_url=endpoint, config=Config(s3={"addressing_style": "path"}))
config = TransferConfig(multipart_threshold=50 * 1024 * 1024, multipart_chunksize=10 * 1024 * 1024,
                        max_concurrency=1, use_threads=False)
start = time.monotonic()
s3.upload_file(path, "dz-test", key, Config=config)
print(f"{time.monotonic() - start:.3f}")
PY
}

ours=$(seconds "$tool" --endpoint "$endpoint" --bucket dz-test --key bench/ours-200.bin "$scratch/200.bin")
ours_upload=$(cat "$scratch/out")
boto=$(seconds boto3_upload "$scratch/200.bin" bench/boto3-200.bin)
boto_upload=$(cat "$scratch/out")
cli=$(seconds /usr/bin/aws --endpoint-url "$endpoint" s3 cp "$scratch/200.bin" s3://dz-test/bench/cli-200.bin --only-show-errors)

peak_kib() { # size in MB: our tool's maximum resident set size in KiB
  /usr/bin/time -v "$tool" --endpoint "$endpoint" --bucket dz-test --key "bench/rss-$1.bin" "$scratch/$1.bin" \
    2>"$scratch/time-$1" >/dev/null
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time-$1"
}
rss100=$(peak_kib 100)
rss400=$(peak_kib 400)

echo "Multipart upload of 200 MB to s3rver on 127.0.0.1 (wall time of the command; the upload's own time in brackets)"
printf '  %-34s %8s s  (%s s)\n' "ours (dz_cloud_upload_tool)" "$ours" "$ours_upload"
printf '  %-34s %8s s  (%s s)\n' "boto3, 10 MiB parts, one at a time" "$boto" "$boto_upload"
printf '  %-34s %8s s\n' "aws s3 cp, its defaults" "$cli"
awk -v a="$ours" -v b="$boto" -v ua="$ours_upload" -v ub="$boto_upload" \
  'BEGIN { printf "  ratio ours/boto3: %.2f (uploads alone %.2f); target at most 0.90\n", a / b, ua / ub }'
awk -v s="$rss100" -v l="$rss400" 'BEGIN {
  d = l - s; if (d < 0) d = -d
  printf "Peak RSS of dz_cloud_upload_tool: 100 MB file %.1f MiB, 400 MB file %.1f MiB, apart by %.1f MiB; target at most 8 MiB\n",
    s / 1024, l / 1024, d / 1024 }'
