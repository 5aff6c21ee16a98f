#!/usr/bin/env bash
# Prints every result the survey computation gives for the test fixtures: `zandavo-cli check --json`
# of every .hom file under tests/fixtures and bench/fixtures, of one file holding every survey
# fixture of tests/fixtures/survey, and the best-station choices. A speed change must leave this
# output unchanged: run it before and after and compare.
# Usage: bench/results-snapshot.sh BUILD_DIR > snapshot.txt
set -uo pipefail
cli="$1/cli/zandavo-cli"
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The element kind of each survey fixture, by the start of its file name.
kind_of() {
    case "$1" in
    audio-slalom*) echo etAudioSlalomCourse ;;
    barefoot-video-jump*) echo etBarefootVideoJump ;;
    barefoot-jump*) echo etBarefootJumpCourse ;;
    cableski4*) echo etCableskiCourse4 ;;
    cableski*) echo etCableskiCourse ;;
    classic-jump*) echo etClassicJumpCourse ;;
    classic-slalom8*) echo etClassicSlalomCourse8 ;;
    classic-slalom*) echo etClassicSlalomCourse ;;
    direct-tables*) echo etDirectMethodTables ;;
    indirect-tables*) echo etIndirectMethodTables ;;
    disabled-jump*) echo etDisabledJumpCourse ;;
    disabled-slalom8*) echo etDisabledSlalomCourse8 ;;
    disabled-slalom*) echo etDisabledSlalomCourse ;;
    ski-flying*) echo etSkiFlyingCourse ;;
    trick*) echo etClassicTrickCourse ;;
    video-jump*) echo etVideoJump ;;
    esac
}
for f in tests/fixtures/survey/*.lines; do
    name=$(basename "$f" .lines)
    printf '[%s]\r\nElement=%s\r\n' "$name" "$(kind_of "$name")"
    tr -d '\r' <"$f" | sed 's/$/\r/'
    printf '\r\n'
done >"$work/surveys.hom"

for f in $(find tests/fixtures bench/fixtures -name '*.hom' | sort) "$work/surveys.hom"; do
    echo "== check ${f/#$work/WORK}"
    "$cli" check --json "$f" 2>&1 | sed "s|$work|WORK|g"
done
echo "== best-stations"
"$cli" best-stations tests/fixtures/hom/best-stations.hom --element "$(sed -n 's/^\[\(.*\)\]\r*$/\1/p' tests/fixtures/hom/best-stations.hom | head -1)" -o "$work/best.hom" 2>&1
cat "$work/best.hom"
