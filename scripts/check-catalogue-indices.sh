#!/usr/bin/env bash
# Finds catalogue indices written as bare numbers in core/ and output/, outside the catalogue
# tables and their generated names (kPoint..., kMeasure... of core/*HomoNames.h): a number used as
# a point index or a measure number says nothing to the reader and breaks silently when a table
# changes. Prints each finding as FILE:LINE: TEXT and exits with 1 when there is one.
# Usage: scripts/check-catalogue-indices.sh [ROOT [FOLDER...]]   (folders: core output)
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
shift || true
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(core output)

num='([4-9]|[1-9][0-9]{1,2})'                          # 4 to 999: below 4 are counts and stations
any='[1-9][0-9]{0,2}'                                  # 1 to 999
index='(p[123]|index|number|i|n|start|end|first|last|partner|axisStart|axisEnd)'
patterns=(
    # e.points[102], PointsHomo[16], e.mesureResults[70]...
    "(\\.|->)(points|pointFlags|mesureResults)\\[ *${any} *\\]"
    "\\b(PointsHomo|MesuresHomo|flags)\\[ *${any} *\\]"
    # m.p2 == 87, i >= 156, index <= 125
    "\\b${index} *(==|!=|<=|>=|<|>) *${num}\\b"
    "\\b${num} *(==|!=|<=|>=|<|>) *${index}\\b"
    # {172, 173}, return {70, 71}: pairs of points or measures
    "\\{ *${num} *, *${num} *\\}"
    # List({84, 88, ...}), kSidePoints[] = {156, ...}, Range(4, 61)
    "\\b(List|Range)\\(\\{? *${num}"
    "(Points|Axes|Order|Indices|Pairs)[A-Za-z0-9_]*(\\[[^]]*\\])? *=? *\\{ *${num}"
    # a = 4, b = 5;
    "\\b[a-z] *= *${num} *, *[a-z] *= *${num} *;"
)

status=0
files=$(find "${folders[@]}" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) \
            ! -name '*Table.cpp' ! -name '*Tables.cpp' ! -name '*Tables.h' ! -name '*Names.h' | sort)
for f in $files; do
    # Comments and string literals are prose, not indices.
    stripped=$(sed -E 's#//.*$##; s#"([^"\\]|\\.)*"#""#g' "$f")
    for p in "${patterns[@]}"; do
        if hits=$(grep -nE "$p" <<<"$stripped"); then
            while IFS= read -r hit; do
                echo "$f:$hit"
            done <<<"$hits"
            status=1
        fi
    done
done
[ $status = 0 ] || echo "Name these indices with the kPoint... and kMeasure... constants of core/*HomoNames.h." >&2
exit $status
