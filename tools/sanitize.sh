#!/usr/bin/env bash
# Builds everything but the benchmarks and examples with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the whole test suite under them (the widget, window, Xlib and toolkit
# tests on Qt's offscreen platform) and gives every fuzz target a short run over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
if [ ! -f build-asan/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVORN_SANITIZE=ON -DVORN_FUZZ=ON -DVORN_BENCH=OFF -DVORN_EXAMPLES=OFF >/dev/null
fi
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
