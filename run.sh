#!/usr/bin/env bash
# Builds the two programs in Release and starts the desktop program: ./run.sh [FILE.hom]
# File names are taken from the folder it is started in; the tests are built by ./test.sh.
set -euo pipefail
repo=$(cd "$(dirname "$0")" && pwd)
"$repo/scripts/setup.sh" --target zandavo --target zandavo-cli build Release
exec "$repo/build/app/zandavo" "$@"
