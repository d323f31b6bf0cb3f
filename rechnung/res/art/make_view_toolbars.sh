#!/bin/sh
# Draws the own toolbar images of the article, journal, payments, statistics,
# delivery, dunning and customer-list views with ImageMagick: one strip per toolbar,
# 22 x 20 pixels per button on the mask colour #FF00FF, in the order of the
# toolbar's buttons. The shapes follow the address view's strip: a rounded
# tile of the command's colour with a white sign. Each tile is drawn on
# transparency and put on the mask with hard edges, so that no edge pixel is a
# blend of the tile and the mask colour.
# Run it in this folder after changing a picture; the results are committed.
set -eu
FONT=DejaVu-Sans
MASK_ON="-channel A -threshold 50% +channel -background #ff00ff -alpha remove -alpha off"

tile() {  # tile <out> <colour> <glyph>
  # shellcheck disable=SC2086
  convert -size 22x20 xc:none -fill "$2" -draw 'roundrectangle 1,1 20,18 4,4' \
    -fill white -font "$FONT" -pointsize 12 -gravity center -annotate +0+0 "$3" $MASK_ON "$1"
}
# The period tile: a small calendar sheet.
period() {
  # shellcheck disable=SC2086
  convert -size 22x20 xc:none -fill '#117a8b' -draw 'roundrectangle 1,1 20,18 4,4' \
    -fill white -draw 'rectangle 5,5 16,15' -fill '#117a8b' -draw 'rectangle 5,5 16,7' \
    -draw 'rectangle 7,9 8,10' -draw 'rectangle 10,9 11,10' -draw 'rectangle 13,9 14,10' \
    -draw 'rectangle 7,12 8,13' -draw 'rectangle 10,12 11,13' $MASK_ON "$1"
}
# strip <out> <tile spec>...: each spec is "colour glyph" or "period".
strip() {
  out=$1
  shift
  n=0
  parts=
  for spec in "$@"; do
    part="t$n.png"
    if [ "$spec" = period ]; then period "$part"; else tile "$part" "${spec%% *}" "${spec#* }"; fi
    parts="$parts $part"
    n=$((n + 1))
  done
  # shellcheck disable=SC2086
  convert $parts +append -type TrueColor -depth 8 "$out"
  rm -f $parts
}

BACK='#50789f ↩' NEW='#1e8449 +' EDIT='#3a6ea5 ✎' DELETE='#c0392b ✕' OUTPUT='#6d7b8d ▼' INFO='#7f8c8d i'
strip toolbar_artikel.png "$BACK" "$NEW" "$EDIT" "$DELETE" "$OUTPUT" "$INFO"
strip toolbar_journal.png "$BACK" period '#34495e ☰' '#b9770e !' '#27ae60 ✓' "$EDIT" "$DELETE" '#1e8449 €' \
  "$OUTPUT" "$INFO"
strip toolbar_zahlungen.png "$BACK" period '#1e8449 €' "$EDIT" "$DELETE" '#b9770e ↺' "$OUTPUT" "$INFO"
strip toolbar_statistik.png "$BACK" '#3a6ea5 M' '#2c3e50 J' "$OUTPUT" "$INFO"
strip toolbar_lieferung.png "$BACK" period '#d35400 ☺' "$NEW" '#34495e ☰' '#b9770e !' "$EDIT" "$DELETE" "$INFO"
strip toolbar_mahnung.png "$BACK" "$EDIT" "$DELETE" '#1e8449 €' '#b9770e 1' '#b9770e ∑' "$OUTPUT" "$INFO"
strip toolbar_kundenliste.png "$BACK" '#6d7b8d ⚙' "$EDIT" '#34495e ✉' "$OUTPUT" "$INFO"
