#!/usr/bin/env bash
# Builds the parts that need no Qt with clang, AddressSanitizer and UndefinedBehaviorSanitizer, runs their
# tests and gives every fuzz target a short run over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
if [ ! -f build-asan/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVORN_COMPONENTS=core -DVORN_SANITIZE=ON -DVORN_FUZZ=ON -DVORN_BENCH=OFF -DVORN_EXAMPLES=OFF >/dev/null
fi
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
