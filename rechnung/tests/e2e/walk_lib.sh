# The walk's helpers, sourced by walk.sh after the Xvfb session: captures,
# clicks by the program's layout (the main window fills the 1280 x 1024
# screen; a view of 530 x 290 dialog units fills the window below the toolbar),
# the answers to the program's message boxes ("Info"), the print dialog of the
# printer-selection library, and the checks of the data files through the
# reader e2e_records.
#
# Needs bin, prog, shots and work; main holds the main window once shown,
# start_strip the look of the start screen's menu bar and toolbar (strip).

# Each capture's name and the seconds since the start go into the log.
walk_start=$(date +%s)
# Under load the server may not have painted yet: a capture of one flat colour
# (a few hundred bytes) is taken again, for up to five seconds.
shot() {
  echo "$(( $(date +%s) - walk_start )) s: $1"
  i=0
  while :; do
    sleep 0.4
    import -window root "$shots/$1.png" || fail "import $1"
    [ "$(stat -c %s "$shots/$1.png")" -gt 1000 ] && return 0
    i=$(( i + 1 ))
    [ $i -ge 10 ] && return 0
  done
}
# Clicks at a point of the main window (its toolbar and buttons).
click_at() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $(( X + $1 )) $(( Y + $2 )) click 1
  sleep 0.5
}
# Clicks at a point of the view given in its dialog units.
click_view() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $(( X + WIDTH * $1 / 530 )) $(( Y + 70 + (HEIGHT - 95) * $2 / 290 )) click 1
  sleep 0.5
}
# The look of the menu bar and the toolbar, with the mouse parked on the
# status bar so that no button shows its hover.
strip() {
  xdotool mousemove 640 1010
  import -window root -crop 1280x68+0+0 +repage rgb:- 2> /dev/null | md5sum
}
# Waits up to 15 s until the strip is no longer $1 and has kept its new look
# for 0.4 s: the frame installs the new view's menu and toolbar after the view,
# so the view is then ready for clicks. With $1 empty, until the strip is the
# start screen's.
wait_strip() {
  last= same=0 i=0
  while [ $i -lt 75 ]; do
    now=$(strip)
    [ -z "$1" ] && [ "$now" = "$start_strip" ] && return 0
    if [ -n "$1" ] && [ "$now" != "$1" ] && [ "$now" = "$last" ]; then
      same=$(( same + 1 ))
      [ $same -ge 2 ] && return 0
    else
      same=0
    fi
    last=$now
    i=$(( i + 1 ))
    sleep 0.2
  done
  fail "Menü und Symbolleiste wechseln nicht ($2)"
}
# Clicks the start screen's icon in that column and row (from 0) and waits for
# its view.
click_icon() {
  before=$(strip)
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $(( X + WIDTH * 307 / 530 + 60 + 120 * $1 )) $(( Y + 70 + (HEIGHT - 95) * 28 / 290 + 30 + 87 * $2 )) click 1
  wait_strip "$before" "Symbol $1/$2"
  kill -0 "$rechnung" 2> /dev/null || fail "Programm nach dem Klick auf das Symbol $1/$2 beendet"
}
# "Zurück", the first button of every view's toolbar, back to the start
# screen, whose strip start_strip holds.
back() {
  click_at 25 40
  wait_strip "" "Zurück"
}
# Clicks at a point of a dialog given in the dialog units of its template.
click_dialog() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $(( X + WIDTH * $2 / $4 )) $(( Y + HEIGHT * $3 / $5 )) click 1
  sleep 0.3
}
enter_password() {
  xdotool type --delay 40 "$1"
  xdotool key Return
}

# Waits for the message box; captures it as $1 and answers with the keys that
# follow ("Return" for the default button, "shift+Tab space" for OK where
# "Abbrechen" is the default); then waits until that box is gone. The id of the
# box goes to last_box, so that a box that follows at once is told apart.
answer_box() {
  name=$1
  shift
  last_box=$(wait_new_window "Info" "${last_box:-}") || fail "keine Meldung für $name"
  shot "$name"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
  gone_id "$last_box" || fail "Meldung $name bleibt nach $* offen"
}

# The print dialog "Drucken": the printer list opened by a click, "PDF" chosen
# by typing, the dialog captured as $1 and confirmed with its default button.
print_to_pdf() {
  dialog=$(wait_window "Drucken") || fail "kein Druckdialog für $1"
  click_dialog "$dialog" 102 26 258 167
  sleep 0.5
  xdotool type "PDF"
  sleep 0.3
  xdotool key Return
  shot "$1"
  xdotool key Return
  gone_window "Drucken" || fail "Druckdialog bleibt offen ($1)"
}
# The PDF files the CUPS printer wrote so far.
pdf_files() {
  ls "$HOME/PDF" 2> /dev/null | grep '\.pdf$' | sort
}
# Waits up to 60 s for a new PDF of the printer (not in the list $1) whose
# title is $2 and which has one page; renders that page as capture $3, checks
# that it is inked, and removes the file.
expect_pdf() {
  i=0
  while [ $i -lt 120 ]; do
    for f in $(pdf_files | comm -13 "$1" -); do
      info=$(pdfinfo "$HOME/PDF/$f" 2> /dev/null) || continue
      printf '%s\n' "$info" | grep -Eq "^Title: *\\(?$2\\)?\$" || continue
      printf '%s\n' "$info" | grep -q '^Pages: *1$' || fail "$f hat nicht eine Seite"
      pdftoppm -r 40 -png -singlefile "$HOME/PDF/$f" "$shots/$3" 2> /dev/null || fail "$f lässt sich nicht zeichnen"
      mean=$(convert "$shots/$3.png" -colorspace Gray -format '%[fx:int(mean*1000)]' info:)
      [ "$mean" -lt 995 ] || fail "$f ist leer ($mean)"
      rm -f "$HOME/PDF/$f"
      return 0
    done
    i=$(( i + 1 ))
    sleep 0.5
  done
  fail "kein PDF \"$2\" des Druckers PDF in $HOME/PDF"
}

# The records of the data folder, one line each (see e2e_records.cpp).
records() {
  (cd "$prog" && "$bin/e2e_records" daten) 2>&1
}
# Waits up to 10 s until a record line matches each extended pattern given.
expect_records() {
  i=0
  while :; do
    now=$(records)
    missing=
    for pattern in "$@"; do
      printf '%s\n' "$now" | grep -Eq "$pattern" || missing=$pattern
    done
    [ -z "$missing" ] && return 0
    i=$(( i + 1 ))
    [ $i -ge 50 ] && fail "kein Satz zu \"$missing\" in den Dateien: $now"
    sleep 0.2
  done
}
# Waits up to 10 s until no record line matches the extended pattern.
expect_no_record() {
  i=0
  while records | grep -Eq "$1"; do
    i=$(( i + 1 ))
    [ $i -ge 50 ] && fail "Satz zu \"$1\" bleibt in den Dateien: $(records)"
    sleep 0.2
  done
}
# Waits up to 10 s until the file exists and is not empty.
await_file() {
  i=0
  until [ -s "$1" ]; do
    i=$(( i + 1 ))
    [ $i -ge 50 ] && return 1
    sleep 0.2
  done
}
