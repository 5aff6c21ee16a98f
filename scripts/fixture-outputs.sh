#!/usr/bin/env bash
# Writes what zandavo-cli makes of every .hom fixture under tests/fixtures into OUTDIR: the
# check --json document, the dossier text, and the text (pdftotext) of the whole-file PDF and of the
# sketch PDF, each with its exit code; the print time of the page heads and the scratch folder read as
# fixed words. Two runs (before and after a change that must not change
# output) are compared with `diff -r`.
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

find tests/fixtures -name '*.hom' | sort | while read -r fixture; do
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
echo "Outputs of $(find tests/fixtures -name '*.hom' | wc -l) fixtures in $out"
