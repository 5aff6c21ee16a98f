#!/usr/bin/env bash
# Remakes the README's screenshots: builds, runs the test suite on the offscreen platform (the
# tests draw the windows into build/screenshots) and copies the chosen pictures to
# docs/screenshots/. Usage: scripts/update-screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build Release
(cd build && QT_QPA_PLATFORM=offscreen ctest -LE perf -j "$(nproc)" --timeout 300 >/dev/null) ||
    echo "Some tests failed; the pictures they did make are still copied."
mkdir -p docs/screenshots
# README name <- picture made by the tests
while read -r target source; do
    if [ -f "build/screenshots/$source" ]; then
        cp "build/screenshots/$source" "docs/screenshots/$target"
        echo "docs/screenshots/$target"
    else
        echo "missing: build/screenshots/$source" >&2
    fi
done <<'LIST'
survey-editor.png first-run-slalom-3stations.png
sketch.png sketch-window.png
dossier.png dossier2026-competition.png
officials.png officials-suggestions.png
serial-reading.png serial-reading.png
start-assistant.png start-assistant.png
import-readings.png import-readings.png
LIST
