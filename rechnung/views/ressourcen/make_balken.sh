#!/bin/sh
# Draws the bar images of the statistics charts with ImageMagick: three tiles
# of 16 x 16 on the mask colour #800080 (documents blue, payments green,
# articles orange), and writes them as the C++ byte array balken_png.inc. The
# bars are drawn without antialiasing: no edge pixel blends into the mask colour.
set -eu
tile() {  # tile <out> <light> <dark>
  convert -size 16x16 xc:'#800080' +antialias -fill "$2" -stroke "$3" -strokewidth 1 -draw 'rectangle 0,2 15,13' \
    -stroke none -fill "$3" -draw 'rectangle 0,10 15,12' "$1"
}
tile b0.png '#6f9fd8' '#2e5d9a'
tile b1.png '#7cc98a' '#2f7d3f'
tile b2.png '#f0b060' '#b26a12'
convert b0.png b1.png b2.png +append -define png:color-type=2 balken.png
xxd -i balken.png | sed 's/unsigned char balken_png/constexpr unsigned char kBalkenPng/; /balken_png_len/d' > balken_png.inc
rm -f b0.png b1.png b2.png balken.png
