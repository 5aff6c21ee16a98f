#!/usr/bin/env bash
# An install into any prefix finds its own data: with a fresh user and no system data folders, the
# installed zandavo-cli reads a new 2026 dossier from <prefix>/share, and a user's data folder
# holding only one theodolite profile hides none of it.
# Usage: check-prefix.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
home="$work/home"
mkdir -p "$home"
cli() {
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_DATA_DIRS="$work/no-system-data" \
        "$work/prefix/bin/zandavo-cli" "$@"
}

printf '[Dossier 2026]\r\nElement=etClassicDossier2026\r\n\r\n' >"$work/new.hom"
title="2026 Homologation Dossier - classic events"
fresh=$(cli dossier "$work/new.hom") || fail "the installed zandavo-cli could not read a new 2026 dossier"
grep -q -F "$title" <<<"$fresh" || fail "the new dossier does not show the installed template"

# What one edited profile leaves in the user's data folder.
own="$home/.local/share/Vantrel/Homologation/Data/Theodolites"
mkdir -p "$own"
printf '[Data]\r\nEnd={CR}\r\n' >"$own/Mine.theo"
beside=$(cli dossier "$work/new.hom") || fail "a user's profile made the dossier fail"
[ "$beside" = "$fresh" ] || fail "a user's profile changed what the dossier reads"
echo "the install into $work/prefix finds its data"
