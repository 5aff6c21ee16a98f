#!/usr/bin/env bash
# The translation sources hold the program's captions: lupdate, run over the desktop program's
# sources as the build runs it, lists the main window's menu captions, and so do the committed
# French and German files.
# Usage: check-lupdate.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1; source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$lupdate" -silent -locations none "$source/app" "$source/output" "$source/instrument" \
    -ts "$work/check_fr.ts" || fail "lupdate failed"
for caption in '&amp;File' '&amp;Edit' 'E&amp;lement' '&amp;Display' '&amp;Help' '&amp;Open...' \
               '&amp;New element' 'Open recent file' '&amp;Mail this file to' '&amp;User guide' \
               'Print &amp;element...' 'Waterski &amp;homologation dossier'; do
    for ts in "$work/check_fr.ts" "$source/translations/zandavo_fr.ts" "$source/translations/zandavo_de.ts"; do
        grep -q -F "<source>$caption</source>" "$ts" || fail "$caption is not in $(basename "$ts")"
    done
done
echo "lupdate lists the menu captions ($(grep -c '<source>' "$work/check_fr.ts") texts)"
