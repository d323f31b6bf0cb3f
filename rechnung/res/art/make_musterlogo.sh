#!/bin/sh
# Draws "musterlogo.gif", the logo of the default letterhead: 280 x 110 pixels
# (at most about 295 pixels wide, so that it stays clear of the text block), a
# blue mark and the words "Musterfirma" and "Ihr Logo an dieser Stelle".
# Run it in this folder after changing the picture; the result is committed.
set -eu
convert -size 280x110 xc:white \
  -fill '#1f4e8c' -draw 'roundrectangle 6,12 92,98 14,14' \
  -fill white -font DejaVu-Sans-Bold -pointsize 62 -gravity northwest -annotate +23+14 'M' \
  -fill '#f0a020' -draw 'rectangle 22,84 76,90' \
  -fill '#1f4e8c' -font DejaVu-Sans-Bold -pointsize 23 -annotate +104+28 'Musterfirma' \
  -fill '#606060' -font DejaVu-Sans -pointsize 13 -annotate +106+66 'Ihr Logo an dieser Stelle' \
  -colors 32 musterlogo.gif
