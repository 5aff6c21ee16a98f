#!/usr/bin/env bash
# Installs the system packages the build needs (when run as root), then configures and builds
# everything, or only the targets named with --target.
# Usage: scripts/setup.sh [--target TARGET]... BUILD_DIR BUILD_TYPE [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev libfontconfig-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n python3
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils socat openssl
          desktop-file-utils appstream shared-mime-info dpkg-dev file help2man)
scripts/install-packages.sh "${packages[@]}"

targets=()
while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
done
build_dir=$1; build_type=$2; shift 2
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
