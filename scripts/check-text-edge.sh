#!/usr/bin/env bash
# Finds a Unicode <-> Windows-1252 conversion written outside the one text edge (textedge/TFileText)
# in the Qt layers: a local helper there is how a lossy conversion ("?" for what the file cannot
# hold) slips back in. Prints each finding as FILE:LINE: TEXT and exits with 1 when there is one.
# Usage: scripts/check-text-edge.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

pattern='Cp1252ToUtf8|Utf8ToCp1252|Cp1252ToCodePoint|CodePointToCp1252|#include +"Cp1252\.h"|QStringConverter|QStringDecoder|QStringEncoder|QTextCodec'
status=0
while IFS= read -r f; do
    [ "$f" = textedge/TFileText.cpp ] && continue
    # Comments are prose, not conversions.
    if hits=$(sed -E 's#//.*$##' "$f" | grep -nE "$pattern"); then
        while IFS= read -r hit; do
            echo "$f:$hit"
        done <<<"$hits"
        status=1
    fi
done < <(find app output cli instrument net platform textedge \( -name '*.cpp' -o -name '*.h' \) | sort)
[ $status = 0 ] || echo "Convert through TFileText (textedge/TFileText.h), which refuses what the file cannot hold." >&2
exit $status
