#!/bin/sh
# Draws the address view's own artwork with ImageMagick: its toolbar images
# (22 x 20 on #FF00FF) and the 128 group and country pictures (16 x 16 each,
# one strip on the mask colour #800080: sixteen colours times eight shapes, the
# last three the country flags of Germany, Austria and Switzerland). Every
# picture is drawn on transparency and put on its mask with hard edges, so that
# no edge pixel is a blend of the picture and the mask colour.
# Run it in this folder after changing a picture; the results are committed.
set -eu
FONT=DejaVu-Sans
mask_on() {  # mask_on <mask colour>: the options that end a drawing begun on xc:none
  echo "-channel A -threshold 50% +channel -background $1 -alpha remove -alpha off"
}

tool() {  # tool <out> <colour> <glyph>
  # shellcheck disable=SC2046
  convert -size 22x20 xc:none -fill "$2" -draw 'roundrectangle 1,1 20,18 4,4' \
    -fill white -font "$FONT" -pointsize 12 -gravity center -annotate +0+0 "$3" $(mask_on '#ff00ff') "$1"
}
tool a0.png '#50789f' '↩'
tool a1.png '#1e8449' '+'
tool a2.png '#3a6ea5' '✎'
tool a3.png '#c0392b' '✕'
# shellcheck disable=SC2046
convert -size 22x20 xc:none -fill '#b9770e' -draw 'roundrectangle 1,1 20,18 4,4' \
  -fill none -stroke white -strokewidth 2 -draw 'circle 9,8 9,4' -draw 'line 12,11 16,15' \
  $(mask_on '#ff00ff') a4.png
tool a5.png '#34495e' '◀'
tool a6.png '#34495e' '▶'
tool a7.png '#6d7b8d' '▼'
tool a8.png '#7f8c8d' 'i'
convert a0.png a1.png a2.png a3.png a4.png a5.png a6.png a7.png a8.png +append -type TrueColor -depth 8 toolbar_address.png
rm -f a[0-9].png

set -- '#c0392b' '#e67e22' '#f1c40f' '#27ae60' '#16a085' '#2980b9' '#8e44ad' '#2c3e50' \
  '#e74c3c' '#d35400' '#7f8c8d' '#2ecc71' '#1abc9c' '#3498db' '#9b59b6' '#795548'
n=0
for colour in "$@"; do
  for shape in 0 1 2 3 4 5 6 7; do
    case $shape in
      0) draw="circle 7.5,7.5 7.5,1.5" ;;
      1) draw="roundrectangle 2,2 13,13 2,2" ;;
      2) draw="polygon 7.5,1 14,14 1,14" ;;
      3) draw="polygon 7.5,1 14,7.5 7.5,14 1,7.5" ;;
      4) draw="polygon 7.5,1 9.5,6 14.5,6 10.5,9.5 12,14.5 7.5,11.5 3,14.5 4.5,9.5 0.5,6 5.5,6" ;;
      5) draw="rectangle 1,5 14,10" ;;
      6) draw="polygon 5,1 10,1 10,5 14,5 14,10 10,10 10,14 5,14 5,10 1,10 1,5 5,5" ;;
      7) draw="polygon 1,3 9,3 14,7.5 9,12 1,12" ;;
    esac
    # shellcheck disable=SC2046
    convert -size 16x16 xc:none -fill "$colour" -stroke '#202020' -strokewidth 1 -draw "$draw" \
      $(mask_on '#800080') "g$(printf %03d $n).png"
    n=$((n + 1))
  done
done
# Pictures 125, 126 and 127 are the flags of the country list: Deutschland,
# Österreich, Schweiz. Drawn pixel by pixel without antialiasing, in a dark frame.
flag() {  # flag <out> <frame rectangle> <draw>...
  out=$1 frame=$2
  shift 2
  convert -size 16x16 xc:'#800080' +antialias -fill '#202020' -draw "rectangle $frame" "$@" "$out"
}
flag g125.png '0,3 15,13' -fill '#000000' -draw 'rectangle 1,4 14,6' -fill '#dd0000' -draw 'rectangle 1,7 14,9' \
  -fill '#ffce00' -draw 'rectangle 1,10 14,12'
flag g126.png '0,3 15,13' -fill '#ed2939' -draw 'rectangle 1,4 14,6' -fill '#ffffff' -draw 'rectangle 1,7 14,9' \
  -fill '#ed2939' -draw 'rectangle 1,10 14,12'
flag g127.png '2,2 13,13' -fill '#da291c' -draw 'rectangle 3,3 12,12' -fill '#ffffff' \
  -draw 'rectangle 7,4 8,11' -draw 'rectangle 4,7 11,8'
convert g[0-9]*.png +append -type TrueColor -depth 8 group_icons.png
rm -f g[0-9]*.png
