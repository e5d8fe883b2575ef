#!/usr/bin/env bash
# The local S3-compatible server of the upload tests (s3rver, pinned in tools/s3rver).
#   s3rver.sh install        installs it from the lock file when node_modules is missing or older
#   s3rver.sh start <dir>    starts it on a free loopback port with its data under <dir>/s3 and the
#                            bucket "dz-test"; prints "http://127.0.0.1:<port> <pid>" once it answers
# It checks signatures with the access key "S3RVER" and the secret "S3RVER".
set -euo pipefail
cd "$(dirname "$0")/.."
tool=tools/s3rver
stamp=$tool/node_modules/.dz-installed

install() {
  command -v node >/dev/null || { echo "s3rver.sh: node is missing (scripts/packages-test.txt has nodejs)" >&2; exit 1; }
  if ! command -v npm >/dev/null; then
    # Debian's nodejs comes without npm; a nodejs that ships its own npm must not get Debian's.
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends npm
  fi
  if [ ! -e "$stamp" ] || [ "$stamp" -ot "$tool/package-lock.json" ]; then
    npm ci --prefix "$tool" --no-audit --no-fund --loglevel=error >/dev/null
    touch "$stamp"
  fi
}

start() {
  local dir=${1:?usage: s3rver.sh start <scratch-dir>}
  [ -e "$stamp" ] || { echo "s3rver.sh: run 's3rver.sh install' first" >&2; exit 1; }
  mkdir -p "$dir/s3"
  local log=$dir/s3rver.log
  # Port 0: the kernel picks a free port, and s3rver names it in its first line. Without the
  # legacy provider its MD5-based continuation tokens fail under OpenSSL 3 and paging answers 500.
  NODE_OPTIONS=--openssl-legacy-provider node "$tool/node_modules/s3rver/bin/s3rver.js" \
    --address 127.0.0.1 --port 0 --directory "$dir/s3" --configure-bucket dz-test \
    </dev/null >"$log" 2>&1 &
  local pid=$! port=""
  for _ in $(seq 200); do
    port=$(sed -n 's/^S3rver listening on 127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$log" | head -n1)
    if [ -n "$port" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "http://127.0.0.1:$port $pid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  echo "s3rver.sh: s3rver did not start; its log:" >&2
  cat "$log" >&2
  exit 1
}

case "${1:-}" in
  install) install ;;
  start) shift; start "$@" ;;
  *) echo "usage: s3rver.sh install | start <scratch-dir>" >&2; exit 2 ;;
esac
