#!/usr/bin/env bash
# Installs what is missing, builds the main demo and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/configure.sh
cmake --build build --target tree_demo
./build/examples/tree_demo
