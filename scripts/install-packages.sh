#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are missing: as root with apt-get,
# otherwise it prints the one apt-get line to run and fails.
# Usage: scripts/install-packages.sh PACKAGE...
set -euo pipefail

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" >/dev/null
else
    echo "Missing system packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
fi
