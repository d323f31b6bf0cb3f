#!/bin/sh
# The installed program under Xvfb with Qt's xcb platform, started as its menu
# entry says: in the entry's working folder with the entry's command line. The
# first start answers the VAT reminder, opens the customers' view and there a
# new customer with F5, types the name "Installiert GmbH" and stores it with
# Return, then ends with Alt+F4; the second start must show no reminder (the
# first one's answer was stored).
#
#   walk_installed.sh <Exec of the entry> <Path of the entry> <screens folder> <work folder>
#
# Exit codes: 0 done, 77 no X server can be started here (skip), others fail.
set -u
exec_line=$1 folder=$2 shots=$3 work=$4

for tool in Xvfb xdotool import; do
  command -v "$tool" > /dev/null 2>&1 || { echo "$tool fehlt"; exit 77; }
done

fail() {
  echo "FEHLER: $*"
  [ -f "$work/rechnung.log" ] && sed -n '1,40p' "$work/rechnung.log"
  import -window root "$shots/installiert-fehler.png" 2> /dev/null
  exit 1
}

number=$(( 70 + $$ % 150 ))
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$(( number + 1 )); done
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
rechnung=
trap '[ -n "$rechnung" ] && kill "$rechnung" 2> /dev/null; kill "$xvfb" 2> /dev/null' EXIT
tries=0
until [ -e "/tmp/.X11-unix/X$number" ]; do
  tries=$(( tries + 1 ))
  [ $tries -gt 50 ] && { echo "Xvfb startet nicht"; exit 77; }
  kill -0 "$xvfb" 2> /dev/null || { echo "Xvfb startet nicht"; exit 77; }
  sleep 0.1
done
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$shots"

# Waits up to 20 s for a window with that exact name; prints its id.
wait_window() {
  i=0
  while [ $i -lt 100 ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    i=$(( i + 1 ))
    sleep 0.2
  done
  return 1
}
gone_window() {
  i=0
  while [ $i -lt 50 ]; do
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null)" ] && return 0
    i=$(( i + 1 ))
    sleep 0.2
  done
  return 1
}
# The visible named windows other than the main window.
others() {
  for id in $(xdotool search --onlyvisible --name '.' 2> /dev/null); do
    [ "$id" = "$1" ] || echo "$id"
  done
}
start() {
  # The entry's command line as the desktop runs it: in its working folder.
  (cd "$folder" && exec $exec_line > "$work/rechnung.log" 2>&1) &
  rechnung=$!
  main=$(wait_window "Rechnungsprogramm") || fail "kein Hauptfenster"
  sleep 2  # the reminder follows the main window
}
stop() {
  xdotool windowfocus --sync "$main"
  sleep 0.3
  xdotool key alt+F4
  i=0
  while kill -0 "$rechnung" 2> /dev/null; do
    i=$(( i + 1 ))
    [ $i -gt 50 ] && fail "Alt+F4 beendet das Programm nicht"
    sleep 0.2
  done
  rechnung=
}

start
reminder=$(others "$main" | head -n 1)
[ -n "$reminder" ] || fail "keine Erinnerung an die Umsatzsteuer beim ersten Start"
sleep 1
import -window root "$shots/installiert-01-erinnerung.png"
xdotool windowfocus --sync "$reminder"
xdotool key Return
sleep 1
[ -z "$(others "$main")" ] || fail "Erinnerung bleibt offen"

# The first icon ("Kunden") opens the address view, whose F5 opens the sheet
# for a new customer.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $(( X + WIDTH * 307 / 530 + 60 )) $(( Y + 70 + (HEIGHT - 95) * 28 / 290 + 30 )) click 1
sleep 1
xdotool windowfocus --sync "$main"
xdotool key F5
sheet=$(wait_window "Adresse eingeben") || fail "kein Adressblatt nach F5"
xdotool windowfocus --sync "$sheet"
# The focus starts in the customer number; the name field is two fields on.
xdotool key Tab Tab
xdotool type --delay 40 "Installiert GmbH"
import -window root "$shots/installiert-02-neuer-kunde.png"
xdotool key Return
gone_window "Adresse eingeben" || fail "Adressblatt bleibt nach Return offen"
sleep 1
[ -z "$(others "$main")" ] || { import -window root "$shots/installiert-fehler.png"; fail "Meldung beim Speichern"; }
stop

start
[ -z "$(others "$main")" ] || fail "Erinnerung beim zweiten Start wieder da"
import -window root "$shots/installiert-03-zweiter-start.png"
stop
echo "Rundgang vollständig"
exit 0
