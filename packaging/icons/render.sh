#!/usr/bin/env bash
# Renders the PNG sizes of the two icons from their SVG sources (run after editing an SVG;
# the PNGs are committed). Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for name in com.vantrel.Zandavo application-x-zandavo-homologation; do
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "png/${size}"
        rsvg-convert -w "$size" -h "$size" "${name}.svg" -o "png/${size}/${name}.png"
    done
done
