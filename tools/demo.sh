#!/usr/bin/env bash
# Installs what is missing, builds the main demo (a legacy toolkit program, examples/xv_demo) and runs it:
# on a display it opens its window; without one it runs on the offscreen platform and writes a picture
# of its frame to build/xv_demo.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/configure.sh
cmake --build build --target xv_demo
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    ./build/examples/xv_demo
else
    ./build/examples/xv_demo --png build/xv_demo.png
fi
