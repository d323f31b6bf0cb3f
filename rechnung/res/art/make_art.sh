#!/bin/sh
# Draws the program's own artwork with ImageMagick: the start-screen icons
# (64 x 48 each, one strip on the mask colour #800080), the start-screen logo,
# the main toolbar images (22 x 20 on #FF00FF), the check-box images, the hand
# cursor, the key and program icons, the background picture "bg0.jpg" and the
# banking dialogs' background picture "bg5.jpg".
# Pictures on a mask colour are drawn on transparency and put on the mask with
# hard edges (mask_on): an edge pixel is either the shape's own colour or the
# mask, never a blend of both, so no rim of the mask colour is left on screen.
# PNG24: and PNG32: write 8 bits per channel: ImageMagick would write 16, which
# shows the same on screen and decodes several times slower at start-up.
# Run it in this folder after changing a picture; the results are committed.
set -eu
FONT=DejaVu-Sans
BOLD=DejaVu-Sans-Bold

mask_on() {  # mask_on <mask colour>: the options that end a drawing begun on xc:none
  echo "-channel A -threshold 50% +channel -background $1 -alpha remove -alpha off"
}

tile() {  # tile <out> <colour> <glyph>
  # shellcheck disable=SC2046
  convert -size 64x48 xc:none -fill "$2" -stroke '#303030' -strokewidth 1 \
    -draw 'roundrectangle 8,1 55,46 9,9' -fill white -stroke none -font "$FONT" -pointsize 28 \
    -gravity center -annotate +0+0 "$3" $(mask_on '#800080') "$1"
}
tile i0.png '#3a6ea5' '☰'
tile i1.png '#c0392b' '!'
tile i2.png '#6d7b8d' '⚙'
tile i3.png '#b9770e' '➜'
tile i4.png '#1e8449' '€'
tile i5.png '#117a8b' '▦'
tile i6.png '#34495e' '✉'
tile i7.png '#27ae60' '✓'
tile i8.png '#7f8c8d' '?'
tile i9.png '#d35400' '☺'
tile i10.png '#2c3e50' '✎'
# shellcheck disable=SC2046
convert -size 64x48 xc:none -fill '#8e44ad' -stroke '#303030' -strokewidth 1 \
  -draw 'roundrectangle 8,1 55,46 9,9' -fill white -stroke none \
  -draw 'rectangle 17,28 23,38' -draw 'rectangle 29,19 35,38' -draw 'rectangle 41,10 47,38' \
  $(mask_on '#800080') i11.png
convert i0.png i1.png i2.png i3.png i4.png i5.png i6.png i7.png i8.png i9.png i10.png i11.png \
  +append -type TrueColor PNG24:start_icons.png
rm -f i[0-9]*.png

convert -size 430x400 xc:'#eaf3ff' -fill '#3a5a8a' -stroke none \
  -draw 'roundrectangle 40,60 390,300 24,24' -fill '#f4f8ff' \
  -draw 'roundrectangle 52,72 378,288 18,18' -fill '#2c4a78' -font "$BOLD" -pointsize 44 \
  -gravity north -annotate +0+110 'Rechnung' -font "$FONT" -pointsize 20 \
  -annotate +0+175 'Rechnungen · Kunden · Artikel' -annotate +0+205 'Zahlungen · Mahnungen' \
  -fill '#50789f' -pointsize 16 -gravity south -annotate +0+40 'Für kleine Unternehmen' \
  -type TrueColor PNG24:logo.png

tool() {  # tool <out> <colour> <glyph>
  # shellcheck disable=SC2046
  convert -size 22x20 xc:none -fill "$2" -draw 'roundrectangle 1,1 20,18 4,4' \
    -fill white -font "$FONT" -pointsize 13 -gravity center -annotate +0+0 "$3" $(mask_on '#ff00ff') "$1"
}
# shellcheck disable=SC2046
convert -size 22x20 xc:none -fill '#50789f' -draw 'roundrectangle 1,1 20,18 4,4' \
  -fill white -draw 'rectangle 7,9 15,15' -fill none -stroke white -strokewidth 2 \
  -draw 'arc 7,3 15,13 180,360' $(mask_on '#ff00ff') tb0.png
tool tb1.png '#6d7b8d' '⚙'
tool tb2.png '#3a6ea5' '?'
convert tb0.png tb1.png tb2.png +append -type TrueColor PNG24:toolbar_main.png
rm -f tb0.png tb1.png tb2.png

convert -size 13x13 xc:white -fill none -stroke '#524841' -draw 'rectangle 0,0 12,12' c0.png
convert c0.png -stroke '#1e5a2a' -strokewidth 2 -draw 'polyline 3,6 5,9 10,3' c1.png
convert c0.png c1.png +append -type TrueColor PNG24:check_boxes.png
rm -f c0.png c1.png

convert -size 32x32 xc:none -fill white -stroke black -strokewidth 1 \
  -draw 'polygon 10,1 14,1 14,12 27,14 27,28 12,28 6,18 10,16 10,1' -type TrueColorAlpha PNG32:hand_cursor.png
convert -size 32x32 xc:none -fill '#d4a017' -stroke '#6b4f0a' -strokewidth 1 \
  -draw 'circle 10,16 10,8' -draw 'rectangle 16,14 30,18' -draw 'rectangle 24,18 27,23' \
  -fill '#6b4f0a' -draw 'circle 8,16 8,13' -type TrueColorAlpha PNG32:key_icon.png
convert -size 48x48 xc:none -fill '#3a5a8a' -draw 'roundrectangle 2,2 45,45 8,8' \
  -fill '#f4f8ff' -draw 'rectangle 12,8 36,40' -fill '#3a5a8a' \
  -draw 'rectangle 16,14 32,16' -draw 'rectangle 16,20 32,22' -draw 'rectangle 16,26 28,28' \
  -draw 'rectangle 24,33 32,35' -type TrueColorAlpha program_icon.png

# The background picture of dialogs, sheets and views is the dialog colour
# (0xF0DCD2): labels, check boxes and text areas of the skin fill their area
# with that colour, so on any other shade they would stand out as boxes.
convert -size 1280x1024 xc:'#d2dcf0' -quality 88 bg0.jpg
# The banking library's TAN dialog switches its dialogs to "bg5.jpg" and their
# colour to 0xE6D9D3; the picture is that colour for the same reason.
convert -size 1280x1024 xc:'#d3d9e6' -quality 88 bg5.jpg
