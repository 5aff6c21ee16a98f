#!/usr/bin/env bash
# Builds Zandavo in Release and starts it: ./run.sh [FILE.hom]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build Release
exec build/app/zandavo "$@"
