#!/usr/bin/env bash
# Installs the Debian packages the build, tests, benchmarks and fuzzers need; quiet when all are present.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    libboost-serialization-dev qt6-base-dev qt6-l10n-tools
    libx11-dev xvfb libfreetype-dev
    xfonts-base xfonts-75dpi xfonts-100dpi
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Run as root (or install the packages above) to continue." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
