#!/usr/bin/env bash
# Builds everything and runs the whole test suite: ./test.sh
set -euo pipefail
cd "$(dirname "$0")"
# The printing test starts a private print server with a virtual PDF printer, the packaging test
# asks lintian and man; without these packages (or without root) they are skipped, so they are
# installed here when possible.
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    optional=()
    for p in cups printer-driver-cups-pdf lintian man-db; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || optional+=("$p")
    done
    if [ ${#optional[@]} -gt 0 ]; then
        echo "Installing for the printing and packaging tests: ${optional[*]}"
        { DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
          DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${optional[@]}" >/dev/null; } ||
            echo "Could not install ${optional[*]}: the printing or packaging test will be skipped."
    fi
fi
# Warnings are errors here: a new warning fails the suite like a failing test.
scripts/setup.sh build Release -DZANDAVO_WERROR=ON
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 300 -j "$(nproc)"
