#!/usr/bin/env bash
# Installs what the program needs, builds a release build, installs its launcher for this user and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDZ_BUILD_TESTS=OFF -DDZ_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target dezavovuru

# The launcher (with its desktop actions and the didorazozavoru: link handler) and the icon, for
# this user only.
binary="$(pwd)/build/release/dezavovuru"
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data_home/applications" "$data_home/icons/hicolor/scalable/apps"
escaped="${binary//\\/\\\\}"
escaped="${escaped//&/\\&}"
escaped="${escaped//|/\\|}"
# Quoted only where the path needs it: xdg-open's own launcher (without a desktop environment)
# takes the first word of Exec as it stands, quotes and all.
exec_path="$escaped"
case "$binary" in
  *[[:space:]\"\'\\\>\<~\|\&\;\$\*\?\#\(\)\`]*) exec_path="\"$escaped\"" ;;
esac
sed -e "s|^Exec=dezavovuru|Exec=$exec_path|" -e "s|^TryExec=dezavovuru|TryExec=$escaped|" \
  data/com.vuro.dadevoviza.desktop > "$data_home/applications/com.vuro.dadevoviza.desktop"
cp data/com.vuro.dadevoviza.svg "$data_home/icons/hicolor/scalable/apps/com.vuro.dadevoviza.svg"
if command -v update-desktop-database >/dev/null; then
  update-desktop-database "$data_home/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null && [ -f "$data_home/icons/hicolor/index.theme" ]; then
  gtk-update-icon-cache -q "$data_home/icons/hicolor" || true
fi
if command -v xdg-mime >/dev/null; then
  xdg-mime default com.vuro.dadevoviza.desktop x-scheme-handler/didorazozavoru || true
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting a virtual one (Xvfb) for Dezavovuru V."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$binary" "$@"
fi
exec "$binary" "$@"
