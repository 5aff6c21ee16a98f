#!/usr/bin/env bash
# Writes what zandavo-cli makes of every .hom fixture under tests/fixtures and bench/fixtures into
# OUTDIR: the check --json document, the dossier text, and the text (pdftotext) of the whole-file
# PDF and of the sketch PDF, each with its exit code; the print time of the page heads and the
# scratch folder read as fixed words. Also the check of one file holding every survey fixture of
# tests/fixtures/survey, and the best-station choices. Two runs (before and after a change that must
# not change output, such as a refactoring or a speed change) are compared with `diff -r`.
# Usage: scripts/fixture-outputs.sh CLI OUTDIR
#   e.g. scripts/fixture-outputs.sh build/cli/zandavo-cli /tmp/after && diff -r /tmp/before /tmp/after
set -uo pipefail
if [ $# -ne 2 ]; then
    echo "Usage: $0 CLI OUTDIR" >&2
    exit 2
fi
cli=$(realpath "$1")
out=$2
cd "$(dirname "$0")/.."
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

find tests/fixtures bench/fixtures -name '*.hom' | sort | while read -r fixture; do
    name=${fixture#tests/fixtures/}
    name=${name//\//_}
    "$cli" check "$fixture" --json >"$out/$name.check.json" 2>&1
    echo "exit $?" >>"$out/$name.check.json"
    "$cli" dossier "$fixture" >"$out/$name.dossier.txt" 2>&1
    echo "exit $?" >>"$out/$name.dossier.txt"
    for mode in file sketch; do
        flag=()
        [ "$mode" = sketch ] && flag=(--sketch)
        rm -f "$scratch/out.pdf"
        "$cli" pdf "$fixture" -o "$scratch/out.pdf" "${flag[@]}" 2>&1 |
            sed "s|$scratch|SCRATCH|g" >"$out/$name.$mode.log"
        echo "exit ${PIPESTATUS[0]}" >>"$out/$name.$mode.log"
        if [ -f "$scratch/out.pdf" ]; then
            pdftotext -layout "$scratch/out.pdf" - |
                sed -E 's/[0-9]{1,2} [^ ]+ [0-9]{4} - [0-9]{2}:[0-9]{2}:[0-9]{2}/PRINT-TIME/' \
                    >"$out/$name.$mode.txt"
        fi
    done
done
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
done >"$scratch/surveys.hom"
"$cli" check --json "$scratch/surveys.hom" 2>&1 | sed "s|$scratch|SCRATCH|g" >"$out/all-surveys.check.json"

best=tests/fixtures/hom/best-stations.hom
first=$(sed -n 's/^\[\(.*\)\]\r*$/\1/p' "$best" | head -1)
"$cli" best-stations "$best" --element "$first" -o "$scratch/best.hom" >"$out/best-stations.txt" 2>&1
echo "exit $?" >>"$out/best-stations.txt"
cat "$scratch/best.hom" >>"$out/best-stations.txt" 2>/dev/null

echo "Outputs of $(find tests/fixtures bench/fixtures -name '*.hom' | wc -l) fixtures, every survey fixture and the best stations in $out"
