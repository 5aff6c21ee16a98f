#!/usr/bin/env bash
# Installs the system packages the build needs (when run as root), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR BUILD_TYPE [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils socat openssl
          desktop-file-utils appstream shared-mime-info dpkg-dev file)
scripts/install-packages.sh "${packages[@]}"

build_dir=$1; build_type=$2; shift 2
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
