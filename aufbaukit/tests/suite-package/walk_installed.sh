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

failure_shot=installiert-fehler
. "$(dirname "$0")/../../../testsupport/sh/xvfb_session.sh"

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
  await_end "$rechnung" "Alt+F4"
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
