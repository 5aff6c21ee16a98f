#!/usr/bin/env bash
# Builds everything and runs the whole test suite: ./test.sh
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build Release
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 300 -j "$(nproc)"
