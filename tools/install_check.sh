#!/usr/bin/env bash
# Installs the built framework into a temporary prefix, then builds the outside application in
# examples/installed_app against it twice, once through find_package(Vorn) and once through pkg-config,
# and runs both builds on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
export QT_QPA_PLATFORM=offscreen

cmake -S examples/installed_app -B "$work/cmake-app" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-app" >/dev/null
echo "find_package build: $("$work/cmake-app/xdraw_app" | tail -n 1)"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig:$work/prefix/lib/$(gcc -print-multiarch)/pkgconfig"
libdir=$(pkg-config --variable=libdir ravlin)
# shellcheck disable=SC2046 # the flags are separate words
g++ -std=c++20 -fPIC examples/installed_app/main.cpp -o "$work/pkgconfig-app" \
    $(pkg-config --cflags --libs ravlin) -Wl,-rpath,"$libdir"
echo "pkg-config build: $("$work/pkgconfig-app" | tail -n 1)"
