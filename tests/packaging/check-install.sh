#!/usr/bin/env bash
# Install check: validates the desktop entry and metainfo, installs into a temporary prefix, builds
# the .deb, and checks that both hold the programs, data, desktop file, MIME package and icons, that
# the file type is known for "site.HOM", and that the installed programs start, find their data and
# open a 2026 dossier from the installed templates. The package must pass lintian (no error, no
# warning), its programs must be hardened, stripped and free of build folder
# paths, and its manual pages and bash completion must work in a root without /usr/share/doc.
# Usage: check-install.sh BUILD_DIR MIME_PROBE FIXTURE.hom SOURCE_DIR hardened|plain
#        (exit 77 = skipped; "plain": a build without hardening, lintian and readelf are not asked)
set -euo pipefail
build=$1; probe=$2; fixture=$3; source=$4; kind=${5:-hardened}
app_id=com.vantrel.Zandavo
mime=application/x-zandavo-homologation
mime_icon=application-x-zandavo-homologation

# The package checkers come from the system's packages; installed here when running as root.
if [ "$(id -u)" = 0 ]; then
    "$source/scripts/install-packages.sh" lintian man-db >/dev/null ||
        { echo "SKIP: could not install lintian and man-db"; exit 77; }
fi
for tool in desktop-file-validate appstreamcli update-mime-database cpack dpkg-deb dpkg-shlibdeps \
            lintian man readelf; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f "$build/packaging/man/zandavo-cli.1.gz" ] ||
    { echo "SKIP: the build made no manual page of zandavo-cli (help2man is not installed)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$(dirname "$0")/../../packaging/linux/$app_id.desktop"
appstreamcli validate --no-net "$build/packaging/$app_id.metainfo.xml"

# Checks one installed tree whose data root is $1 (".../share") and programs are in $2.
check_tree() {
    local share=$1 bin=$2
    for f in "applications/$app_id.desktop" "mime/packages/$app_id.xml" "metainfo/$app_id.metainfo.xml" \
             "icons/hicolor/scalable/apps/$app_id.svg" "icons/hicolor/256x256/apps/$app_id.png" \
             "icons/hicolor/16x16/mimetypes/$mime_icon.png" "icons/hicolor/scalable/mimetypes/$mime_icon.svg" \
             "Vantrel/Homologation/Data/Theodolites" "Vantrel/Homologation/Data/Classic/Homo2026.txt"; do
        [ -e "$share/$f" ] || fail "$share/$f is missing"
    done
    [ -x "$bin/zandavo" ] && [ -x "$bin/zandavo-cli" ] || fail "programs missing in $bin"

    # The file type, as the desktop sees it once the MIME database is refreshed.
    local mimeroot="$work/mime-$RANDOM"
    mkdir -p "$mimeroot/mime/packages"
    cp "$share/mime/packages/$app_id.xml" "$mimeroot/mime/packages/"
    update-mime-database "$mimeroot/mime" >/dev/null 2>&1
    local got
    got=$(XDG_DATA_DIRS="$mimeroot:/usr/share" XDG_DATA_HOME="$work/nohome" "$probe" site.HOM course.hom)
    [ "$got" = "$mime"$'\n'"$mime" ] || fail "file type of site.HOM / course.hom: $got"

    # The installed programs run from the tree, with a fresh user, and find the installed data.
    local home="$work/home-$RANDOM"
    mkdir -p "$home"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS="$share" "$bin/zandavo-cli" list "$fixture" >/dev/null ||
        fail "installed zandavo-cli could not list the fixture"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS="$share" QT_QPA_PLATFORM=offscreen ZANDAVO_EXIT_AFTER_START=1 \
        timeout 60 "$bin/zandavo" "$fixture" || fail "installed zandavo did not start and paint"
    # A new 2026 dossier shown at start: its form comes from the installed templates.
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS="$share" QT_QPA_PLATFORM=offscreen ZANDAVO_EXIT_AFTER_START=1 \
        timeout 60 "$bin/zandavo" "$dossier" || fail "installed zandavo did not open the 2026 dossier"
    local fields
    fields=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_DATA_DIRS="$share" "$bin/zandavo-cli" dossier "$dossier") &&
        grep -q -F "$dossier_field" <<<"$fields" ||
        fail "installed zandavo-cli did not read the 2026 dossier from the installed templates"
    # Whole translations, not the empty files of untranslated messages (33 bytes).
    local language
    for language in fr de es it; do
        [ "$(stat -c %s "$share/Vantrel/Homologation/translations/zandavo_$language.qm" 2>/dev/null || echo 0)" -gt 50000 ] ||
            fail "the $language translation is not installed whole"
    done
}

# A file with an empty 2026 dossier, shown when it opens.
dossier="$work/dossier-2026.hom"
printf '[Dossier 2026]\r\nElement=etClassicDossier2026\r\n\r\n[Options]\r\nActiveElement=Dossier 2026\r\n\r\n' >"$dossier"
dossier_field="2026 Homologation Dossier - classic events"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix/share" "$work/prefix/bin"

(cd "$work" && cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
listing=$(dpkg-deb -c "$deb")
for f in ./usr/bin/zandavo ./usr/bin/zandavo-cli "./usr/share/applications/$app_id.desktop" \
         "./usr/share/mime/packages/$app_id.xml" "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
         ./usr/share/Vantrel/Homologation/Data/Classic/ ./usr/share/Vantrel/Homologation/translations/zandavo_de.qm; do
    grep -q -F " $f" <<<"$listing" || fail "$f is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "package dependencies lack the Qt libraries: $depends"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -q -E '(pre|post)(inst|rm)$' &&
    fail "the package has maintainer scripts"

# Lintian: no error and no warning (an overridden one is not reported).
[ "$kind" = hardened ] || echo "lintian and the hardening checks are left to the hardened build"
if [ "$kind" = hardened ] && ! report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1); then
    echo "$report" >&2
    fail "lintian does not accept the package"
fi

# A root without /usr/share/doc, as minimal installs and containers keep it: the program has its
# guide built in, and the package's documents there are only its copyright and change log.
root="$work/extracted"
dpkg-deb -x "$deb" "$root"
[ "$(ls "$root/usr/share/doc/zandavo")" = $'changelog.gz\ncopyright' ] ||
    fail "unexpected files in /usr/share/doc/zandavo: $(ls "$root/usr/share/doc/zandavo")"
rm -rf "$root/usr/share/doc"
check_tree "$root/usr/share" "$root/usr/bin"
find "$root" -name .gitkeep | grep -q . && fail "the package ships .gitkeep files"

# Hardened, stripped, and without the build machine's folders.
for program in "$root/usr/bin/zandavo" "$root/usr/bin/zandavo-cli"; do
    [ "$kind" = hardened ] || break
    name=$(basename "$program")
    header=$(readelf -hW "$program"); dynamic=$(readelf -dW "$program")
    segments=$(readelf -lW "$program"); symbols=$(readelf -sW --dyn-syms "$program")
    grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "$name is not PIE"
    grep -q GNU_RELRO <<<"$segments" || fail "$name has no RELRO"
    grep -q -E 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$name is not bound at load (BIND_NOW)"
    grep -q __stack_chk_fail <<<"$symbols" || fail "$name has no stack protector"
    grep -q -E '__[a-z0-9_]+_chk@' <<<"$symbols" || fail "$name uses no fortified function"
    readelf -SW "$program" | grep -q -E '\.symtab|\.debug_' && fail "$name is not stripped"
    # Source file names are mapped to "."; the developer build keeps only the two folders it reads
    # its data from (a package build has none, ZANDAVO_BUILD_TREE_DATA=OFF).
    for folder in "$(cd "$source" && pwd -P)" "$(cd "$build" && pwd -P)"; do
        grep -q -a -E "$folder/[A-Za-z]+/[A-Za-z_./]+\.(cpp|h)" "$program" &&
            fail "$name holds source file names of the build machine ($folder)"
    done
done

# The manual pages read with man, and bash completes zandavo-cli's commands, options and elements.
for page in zandavo zandavo-cli; do
    text=$(MANWIDTH=100 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null)
    grep -q "^NAME" <<<"$text" && grep -q "$page -" <<<"$text" || fail "man $page shows no page"
done
grep -q "best-stations" <<<"$(MANWIDTH=100 man -l "$root/usr/share/man/man1/zandavo-cli.1.gz")" ||
    fail "the manual page of zandavo-cli lacks the commands"
complete_line() { # WORDS...: what bash offers for the last word
    PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share" HOME="$work/home-complete" bash -c '
        source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _zandavo_cli zandavo-cli
        printf "%s\n" "${COMPREPLY[@]}"' "$root/usr/share/bash-completion/completions/zandavo-cli" "$@"
}
commands=$(complete_line zandavo-cli "")
for command in list check pdf best-stations; do
    grep -q -x -- "$command" <<<"$commands" || fail "bash does not offer $command: $commands"
done
[ "$(complete_line zandavo-cli ro)" = roundtrip ] || fail "bash does not complete ro to roundtrip"
complete_line zandavo-cli check --el | grep -q -x -- --element || fail "bash does not complete --element"
complete_line zandavo-cli check "$fixture" --element "" | grep -q . ||
    fail "bash does not complete the element names of $fixture"
echo "install tree and package checked: $(basename "$deb")"
echo "Depends: $depends"
