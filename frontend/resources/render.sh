#!/bin/sh
# Renders the pictures' SVG sources into the PNG files that the program
# embeds and that packaging installs (hicolor/<size>/apps/vestrel.png).
# Needs rsvg-convert (Debian package librsvg2-bin); run again after editing an SVG.
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" vestrel.svg -o "hicolor/${size}x${size}/apps/vestrel.png"
done
rsvg-convert -w 154 -h 127 about.svg -o about.png
for svg in buttons/*.svg; do
    png=${svg%.svg}
    rsvg-convert -w 24 -h 24 "$svg" -o "$png.png"
    rsvg-convert -w 48 -h 48 "$svg" -o "$png@2x.png"
done
