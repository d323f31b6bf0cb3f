#!/bin/sh
# Draws the installer's header picture "setup_kopf.png" with ImageMagick: a blue
# band with the product's picture (the program icon of the invoicing program:
# a sheet with lines on a rounded blue tile) and the product's name, on a gold rule.
# Run it in this folder after changing the picture; the result is committed.
set -eu
BOLD=DejaVu-Sans-Bold
FONT=DejaVu-Sans

convert -size 48x48 xc:none -fill '#3a5a8a' -stroke '#f4f8ff' -strokewidth 2 -draw 'roundrectangle 2,2 45,45 8,8' \
  -stroke none -fill '#f4f8ff' -draw 'rectangle 12,8 36,40' -fill '#3a5a8a' \
  -draw 'rectangle 16,14 32,16' -draw 'rectangle 16,20 32,22' -draw 'rectangle 16,26 28,28' \
  -draw 'rectangle 24,33 32,35' icon.png
convert -size 60x500 gradient:'#3b81db'-'#14468c' -rotate 90 \
  -fill '#f0b428' -draw 'rectangle 0,55 499,59' \
  icon.png -geometry +12+4 -composite \
  -fill white -font "$BOLD" -pointsize 22 -annotate +74+30 'Veltrano Rechnung' \
  -fill '#dbe8fb' -font "$FONT" -pointsize 12 -annotate +75+47 'Rechnungen, Kunden, Artikel und Zahlungen' \
  -type TrueColor -depth 8 setup_kopf.png
rm -f icon.png
