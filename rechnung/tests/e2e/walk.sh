#!/bin/sh
# The user's walk through the staged program under Xvfb with Qt's xcb
# platform: the password prompt at the start, the start screen, the customer
# icon opening the address view, a new customer stored from its sheet, the way
# back, a new article stored from the article view's sheet, an invoice of that
# article for the customer from the editor, the direct-debit view from the menu
# and back, the lock with its prompt and Alt+F4. Toolbar buttons are clicked
# where a menu's mnemonic would race the frame's menu change. Every step is
# captured with ImageMagick's import.
#
#   walk.sh <bin folder> <source root> <screens folder> <work folder> <scrambled password>
#
# Exit codes: 0 done, 77 no X server can be started here (skip), others fail.
set -u
bin=$1 src=$2 shots=$3 work=$4 scrambled=$5

failure_shot=failure
. "$src/testsupport/sh/xvfb_session.sh"

# Under load the server may not have painted yet: a capture of one flat colour
# (a few hundred bytes) is taken again, for up to five seconds.
shot() {
  i=0
  while :; do
    sleep 0.5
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
enter_password() {
  xdotool type --delay 40 "$1"
  xdotool key Return
}

prog="$work/programm"
"$src/scripts/stage" "$prog" "$bin" > "$work/stage.log" 2>&1 || fail "Bereitstellen: $(cat "$work/stage.log")"
printf '[GLOBAL]\r\nMwStUmstellung=1\r\neingabe=%s\r\n' "$scrambled" > "$prog/daten/data.ini"

(cd "$prog" && exec ./rechnung > "$work/rechnung.log" 2>&1) &
rechnung=$!

wait_window "Passwortabfrage" > /dev/null || fail "keine Passwortabfrage beim Start"
shot 01_passwortabfrage
enter_password "GEHEIM"
gone_window "Passwortabfrage" || fail "Passwortabfrage bleibt offen"
main=$(wait_window "Rechnungsprogramm") || fail "kein Hauptfenster"
shot 02_hauptmenue

# The first icon ("Kunden") opens the address view: its F5 opens the sheet for
# a new customer, Esc cancels it, and "&Zurück" (the last entry of "&Adressen")
# returns to the start screen with the program's menu.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $(( X + WIDTH * 307 / 530 + 60 )) $(( Y + 70 + (HEIGHT - 95) * 28 / 290 + 30 )) click 1
shot 03_kunden
kill -0 "$rechnung" 2> /dev/null || fail "Programm nach dem Klick beendet"
[ -n "$(xdotool search --onlyvisible --name '^Rechnungsprogramm$')" ] || fail "Hauptfenster weg"
xdotool windowfocus --sync "$main"
xdotool key F5
wait_window "Adresse eingeben" > /dev/null || fail "Kunden-Ansicht nicht geöffnet (F5 ohne Adressblatt)"
shot 03_neue_adresse
xdotool key Escape
gone_window "Adresse eingeben" || fail "Adressblatt bleibt nach Esc offen"

# A new customer typed into the sheet (number, form of address, name, the
# second form and name, street) and taken with Enter lands in "adress.dat".
xdotool windowfocus --sync "$main"
xdotool key F5
sheet=$(wait_window "Adresse eingeben") || fail "Adressblatt öffnet nicht zum zweiten Mal"
sleep 0.5
xdotool key --window "$sheet" Tab Tab
xdotool type --delay 30 "Erika Muster"
xdotool key Tab Tab Tab
xdotool type --delay 30 "Hauptstrasse 5"
shot 03_kunde_eingegeben
xdotool key Return
gone_window "Adresse eingeben" || fail "Adressblatt bleibt nach Enter offen"
sleep 0.5
grep -q "Erika Muster" "$prog/daten/adress.dat" 2> /dev/null || fail "Kunde nicht in adress.dat"
grep -q "Hauptstrasse 5" "$prog/daten/adress.dat" || fail "Strasse nicht in adress.dat"
shot 03_kunde_gespeichert
xdotool windowfocus --sync "$main"
xdotool key alt+a
sleep 1
xdotool key Up
sleep 1
xdotool key Return
shot 03_zurueck

# The second icon ("Artikel") opens the article view; "Neu" of its toolbar
# opens the article sheet (symbol, number, name, net price), Enter stores the
# article in "artikel.dat"; "Zurück" returns to the start screen.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $(( X + WIDTH * 307 / 530 + 180 )) $(( Y + 70 + (HEIGHT - 95) * 28 / 290 + 30 )) click 1
sleep 2  # the frame installs the view's toolbar after the view
shot 05_artikel
kill -0 "$rechnung" 2> /dev/null || fail "Programm nach der Artikel-Ansicht beendet"
click_at 75 40  # "Neu" of the toolbar
wait_window "Artikel" > /dev/null || fail "Artikelblatt öffnet nicht"
sleep 0.5
xdotool key Tab
xdotool type --delay 30 "A-100"
xdotool key Tab
xdotool type --delay 30 "Beratungsstunde"
xdotool key Tab
xdotool type --delay 30 "80.00"
shot 05_neuer_artikel
xdotool key Return
gone_window "Artikel" || fail "Artikelblatt bleibt nach Enter offen"
sleep 0.5
grep -q "Beratungsstunde" "$prog/daten/artikel.dat" 2> /dev/null || fail "Artikel nicht in artikel.dat"
shot 05_artikel_gespeichert
click_at 25 40  # "Zurück" of the toolbar
sleep 1

# The customer icon shows the customer again; "Neue Rechn." opens the editor
# on that customer: the article
# number typed into "Art.Nr.:" and "&Hinzufügen" add the line, Enter stores
# the invoice in "rechnung.dat".
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $(( X + WIDTH * 307 / 530 + 60 )) $(( Y + 70 + (HEIGHT - 95) * 28 / 290 + 30 )) click 1
sleep 2
click_at 121 $(( HEIGHT - 95 ))  # "Neue Rechn." below the invoice list
editor=$(wait_window "Rechnung") || fail "Rechnungseditor öffnet nicht"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$editor")"
# "Art.Nr.:" lies at 41,197 dialog units of the 420 x 296 template.
xdotool mousemove $(( X + WIDTH * 60 / 420 )) $(( Y + HEIGHT * 201 / 296 )) click 1
sleep 0.3
xdotool type --delay 30 "A-100"
xdotool key alt+h
sleep 1
shot 06_rechnung
xdotool key Return
gone_window "Rechnung" || fail "Rechnungseditor bleibt nach Enter offen"
sleep 0.5
grep -q "Beratungsstunde" "$prog/daten/rechnung.dat" 2> /dev/null || fail "Rechnung nicht in rechnung.dat"
shot 06_rechnung_gespeichert
click_at 25 40  # "Zurück" of the toolbar
sleep 1

# "&Lastschrifteinzug" of "&Programm" opens the direct-debit view; "&Zurück"
# of its toolbar returns to the start screen.
xdotool windowfocus --sync "$main"
xdotool key alt+p
sleep 0.3
xdotool key l
sleep 1  # the frame installs the view's menu and toolbar after the view
shot 03_lastschrifteinzug
kill -0 "$rechnung" 2> /dev/null || fail "Programm nach dem Lastschrifteinzug beendet"
click_at 25 40  # "Zurück" of the toolbar
sleep 1.5  # the start screen's toolbar comes back after the view
shot 03_lastschrifteinzug_zurueck

# "Abschliessen" of the start screen's toolbar asks for the password; the
# right one goes on.
click_at 40 40
wait_window "Passwortabfrage" > /dev/null || fail "Abschliessen fragt nicht nach dem Kennwort"
shot 04_abschliessen
enter_password "geheim"
gone_window "Passwortabfrage" || fail "Kennwort nicht angenommen"
kill -0 "$rechnung" 2> /dev/null || fail "Programm nach dem Abschliessen beendet"

# Without a window manager the window gets the keyboard by a focus request.
xdotool windowfocus --sync "$main"
sleep 0.3
xdotool key alt+F4
i=0
while kill -0 "$rechnung" 2> /dev/null; do
  i=$(( i + 1 ))
  [ $i -gt 50 ] && fail "Alt+F4 beendet das Programm nicht"
  sleep 0.2
done
wait "$rechnung"
code=$?
rechnung=
[ "$code" -eq 0 ] || fail "Exit-Code $code"
echo "Rundgang vollständig"
exit 0
