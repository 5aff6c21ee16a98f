#!/usr/bin/env bash
# Install check: validates the desktop entry and metainfo, installs into a temporary prefix, builds
# the .deb, and checks that both hold the programs, data, desktop file, MIME package and icons, that
# the file type is known for "site.HOM", and that the installed programs start, find their data and
# open a 2026 dossier from the installed templates.
# Usage: check-install.sh BUILD_DIR MIME_PROBE FIXTURE.hom   (exit 77 = skipped)
set -euo pipefail
build=$1; probe=$2; fixture=$3
app_id=com.vantrel.Zandavo
mime=application/x-zandavo-homologation
mime_icon=application-x-zandavo-homologation

for tool in desktop-file-validate appstreamcli update-mime-database cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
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
    [ -f "$bin/../share/doc/zandavo/user-guide.md" ] || fail "the user guide is not beside $bin"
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
    [ -f "$share/Vantrel/Homologation/translations/zandavo_fr.qm" ] || fail "translations are not installed"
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
dpkg-deb -x "$deb" "$work/extracted"
check_tree "$work/extracted/usr/share" "$work/extracted/usr/bin"
echo "install tree and package checked: $(basename "$deb")"
echo "Depends: $depends"
