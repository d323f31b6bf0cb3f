#!/bin/sh
# The user's walk along the main road through the staged program under Xvfb
# with Qt's xcb platform: the password prompt, a new customer, a new article,
# an invoice of that article printed from the editor to the CUPS printer "PDF"
# and stored, a payment, a credit note, the payment's cancellation (storno), a
# dunning letter printed from the dunning view, a direct-debit order written
# into a DTAUS file and booked, the lock, a backup, a deleted invoice brought
# back by the restore (which ends the program), and a new start in which a
# mass mail sets up the mail account and reaches a local SMTP server, and a
# mass mail to 500 more customers is stopped half way, closed with Alt+F4. After each step the data files (through e2e_records), the PDF,
# the DTAUS file, the backup and the mail are checked. Toolbar buttons and
# icons are clicked where a menu's mnemonic would race the frame's menu change;
# every step is captured with import.
#
#   walk.sh <bin folder> <source root> <screens folder> <work folder> <scrambled password>
#
# Exit codes: 0 done, 77 skipped (no X server, or no CUPS printer "PDF"), others fail.
set -u
bin=$1 src=$2 shots=$3 work=$4 scrambled=$5

for tool in lpstat pdfinfo pdftoppm convert; do
  command -v "$tool" > /dev/null 2>&1 || { echo "$tool fehlt"; exit 77; }
done
# The system's Python, where scripts/setup installs the SMTP server aiosmtpd.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" -c "import aiosmtpd" 2> /dev/null || { echo "aiosmtpd fehlt (scripts/setup installiert es)"; exit 77; }
lpstat -p PDF > /dev/null 2>&1 || { echo "kein CUPS-Drucker \"PDF\" (scripts/cups start richtet ihn ein)"; exit 77; }

failure_shot=failure
. "$src/testsupport/sh/xvfb_session.sh"
. "$src/rechnung/tests/e2e/walk_lib.sh"

today=$(date +%d.%m.%Y)
prog="$work/programm"
"$src/scripts/stage" "$prog" "$bin" > "$work/stage.log" 2>&1 || fail "Bereitstellen: $(cat "$work/stage.log")"
# The own bank account, which a DTAUS file needs.
printf '[GLOBAL]\r\nMwStUmstellung=1\r\neingabe=%s\r\nbank=37040044;532013000;Muster GmbH;Testbank\r\n' "$scrambled" \
  > "$prog/daten/data.ini"

# LeakSanitizer's stop of all threads at the program's end crashed now and
# then while the toolkit's X and D-Bus threads ended ("Tracer caught signal
# 11", exit code 1): the walk checks a clean end, the unit tests check leaks.
# The registry (with the mail account) and the key that seals its password
# stay in the work folder.
start_program() {
  (cd "$prog" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" PLAT_REGISTRY_DIR="$work/registry" \
    XDG_CONFIG_HOME="$work/config" exec ./rechnung >> "$work/rechnung.log" 2>&1) &
  rechnung=$!
  wait_window "Passwortabfrage" > /dev/null || fail "keine Passwortabfrage beim Start"
}
# Waits up to 10 s for the program's end; fails unless it ends with 0.
expect_exit() {
  await_end "$rechnung" "$1"
  wait "$rechnung"
  code=$?
  rechnung=
  [ "$code" -eq 0 ] || fail "Exit-Code $code nach $1"
}

start_program
shot 01_passwortabfrage
enter_password "GEHEIM"
gone_window "Passwortabfrage" || fail "Passwortabfrage bleibt offen"
main=$(wait_window "Rechnungsprogramm") || fail "kein Hauptfenster"
shot 02_hauptmenue
# The start screen's strip, once it keeps its look.
start_strip=$(strip)
until sleep 0.3 && [ "$(strip)" = "$start_strip" ]; do start_strip=$(strip); done

# The first icon ("Kunden") opens the address view: its F5 opens the sheet for
# a new customer, Esc cancels it, and "&Zurück" (the last entry of "&Adressen")
# returns to the start screen with the program's menu.
click_icon 0 0
shot 03_kunden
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
# Six Tabs on, past the city, the telephones and the fax: the e-mail address.
xdotool key Tab Tab Tab Tab Tab Tab
xdotool type --delay 30 "erika@example.org"
shot 03_kunde_eingegeben
xdotool key Return
gone_window "Adresse eingeben" || fail "Adressblatt bleibt nach Enter offen"
expect_records "^adresse nummer=1 .*name=Erika Muster strasse=Hauptstrasse 5 mail=erika@example.org\$"
shot 03_kunde_gespeichert
xdotool windowfocus --sync "$main"
xdotool key alt+a
sleep 1
xdotool key Up
sleep 1
xdotool key Return
wait_strip "" "&Zurück"
shot 03_zurueck

# The second icon ("Artikel") opens the article view; "Neu" of its toolbar
# opens the article sheet (symbol, number, name, net price), Enter stores the
# article in "artikel.dat"; "Zurück" returns to the start screen.
click_icon 1 0
shot 05_artikel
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
expect_records "^artikel nummer=1 artikelnummer=A-100 name=Beratungsstunde preis=8000\$"
shot 05_artikel_gespeichert
back

# The customer icon shows the customer again; "Neue Rechn." opens the editor
# on that customer: the article number typed into "Art.Nr.:" (41,197 of the
# 420 x 296 template) and "&Hinzufügen" add the line; "&Drucken" (251,274)
# prints the invoice as it stands on the printer "PDF", the editor staying
# open; "OK" (332,281) stores the invoice in "rechnung.dat".
click_icon 0 0
click_view 50 267  # "Neue Rechn." below the invoice list
editor=$(wait_window "Rechnung") || fail "Rechnungseditor öffnet nicht"
sleep 1
click_dialog "$editor" 60 201 420 296
xdotool type --delay 30 "A-100"
xdotool key alt+h
sleep 1
shot 06_rechnung
pdfs="$work/pdfs-vorher"
pdf_files > "$pdfs"
click_dialog "$editor" 276 281 420 296
print_to_pdf 07_drucken
[ -n "$(xdotool search --onlyvisible --name '^Rechnung$')" ] || fail "Rechnungseditor nach dem Drucken geschlossen"
click_dialog "$editor" 332 281 420 296
gone_window "Rechnung" || fail "Rechnungseditor bleibt nach OK offen"
expect_records "^rechnung nummer=1 extern=1 typ=0 kunde=1 brutto=[1-9][0-9]* bezahlt=0 mahnstufe=-1 "
brutto=$(records | sed -n 's/^rechnung nummer=1 .* brutto=\([0-9]*\) .*/\1/p')
shot 06_rechnung_gespeichert
expect_pdf "$pdfs" "Rechnung" 07_rechnung_pdf

# "Bezahlen" below the list pays the selected invoice: the payment dialog
# proposes the open amount, Enter books it into "kzahlung.dat" and the
# invoice's paid amount.
click_view 100 158  # the invoice's row
click_view 338 267  # "Bezahlen"
wait_window "Zahlung eingeben" > /dev/null || fail "Zahlungsdialog öffnet nicht"
sleep 0.5
shot 08_zahlung
xdotool key Return
gone_window "Zahlung eingeben" || fail "Zahlungsdialog bleibt nach Enter offen"
expect_records "^zahlung slot=0 rechnung=1 kunde=1 betrag=$brutto zahlart=0 typ=0 datum=$today notiz=Manuelle Zahlung\$" \
  "^rechnung nummer=1 .* bezahlt=$brutto "
shot 08_bezahlt

# A credit note: "Neue Rechn." again, the kind combo (45,10) set to
# "Gutschrift", the article added at its negated price, stored with "OK".
click_view 50 267  # "Neue Rechn."
editor=$(wait_window "Rechnung") || fail "Rechnungseditor öffnet nicht für die Gutschrift"
sleep 1
click_dialog "$editor" 45 10 420 296
sleep 0.5
xdotool type "G"
sleep 0.3
xdotool key Return
sleep 0.5
click_dialog "$editor" 60 201 420 296
xdotool type --delay 30 "A-100"
xdotool key alt+h
sleep 1
shot 08_gutschrift
click_dialog "$editor" 332 281 420 296
gone_window "Rechnung" || fail "Rechnungseditor bleibt nach OK der Gutschrift offen"
expect_records "^rechnung nummer=2 extern=[0-9]+ typ=1 kunde=1 brutto=-$brutto bezahlt=0 "
shot 08_gutschrift_gespeichert
back

# The fourth icon ("Zahlungsprotokoll") lists the payment; "Storno" of the
# toolbar, confirmed with OK, adds the cancellation and lowers the paid amount.
click_icon 3 0
shot 09_zahlungen
click_view 100 56  # the payment's row
click_at 348 40    # "Storno"
answer_box 09_storno_frage shift+Tab space
expect_records "^zahlung slot=1 rechnung=1 kunde=1 betrag=-$brutto zahlart=0 typ=1 datum=$today notiz=Storno Zahlung vom $today\$" \
  "^rechnung nummer=1 .* bezahlt=0 "
shot 09_storniert
back

# The fifth icon ("Mahnung-Manager") lists the open invoice; "Mahnen" prints
# its next letter, the payment reminder, after the question whether to print a
# letter not yet due, on the printer "PDF"; the invoice keeps level and date.
click_icon 0 1
shot 10_mahnungen
click_view 100 56  # the invoice's row
pdf_files > "$pdfs"
click_at 289 40    # "Mahnen"
answer_box 10_mahnung_frage Return
print_to_pdf 10_mahnung_drucken
expect_records "^rechnung nummer=1 .* bezahlt=0 mahnstufe=0 mahngeb=0 mahndatum=$today "
expect_pdf "$pdfs" "Mahnung" 10_mahnung_pdf
shot 10_gemahnt
back

# The seventh icon ("Lastschrifteinzug") lists the open invoice: "Lastschrift
# erstellen" opens the order dialog for the payer's account; "DTAUS-Datei
# erstellen" writes the file "dtaus0" (proposed in the program folder) and,
# answered "Ja", books the order as a payment.
click_icon 2 1
shot 11_lastschrifteinzug
click_view 100 56  # the invoice's row
click_view 58 157  # "Lastschrift erstellen"
wait_window "Bankeinzug" > /dev/null || fail "Lastschrift-Dialog öffnet nicht"
sleep 0.5
xdotool type --delay 30 "Erika Muster"
xdotool key Tab
xdotool type --delay 30 "1234567890"
xdotool key Tab
xdotool type --delay 30 "37040044"
shot 11_bankeinzug
xdotool key Return
gone_window "Bankeinzug" || fail "Lastschrift-Dialog bleibt nach Enter offen"
expect_records "^einzug slot=0 kunde=1 rechnung=1 betrag=$brutto blz=37040044 konto=1234567890 inhaber=ERIKA MUSTER zweck=RN 1/[0-9]* KN 2\$" \
  "^rechnung nummer=1 .* lastschrift=1\$"
shot 11_lastschrift_erstellt
click_view 345 269  # "DTAUS-Datei erstellen"
wait_window "Speichern unter" > /dev/null || fail "kein Dateidialog für die DTAUS-Datei"
sleep 0.5
shot 11_dtaus_speichern
xdotool key Return
gone_window "Speichern unter" || fail "Dateidialog bleibt offen"
answer_box 11_dtaus_frage Return
answer_box 11_dtaus_erstellt Return
dtaus=$("$bin/e2e_records" dtaus "$prog/dtaus0" 2>&1) || fail "DTAUS-Datei: $dtaus"
printf '%s\n' "$dtaus" | grep -q "^dtaus textschluessel=05 waehrung=EUR blz=37040044 konto=0*532013000 inhaber=MUSTER GMBH posten=1\$" ||
  fail "DTAUS-Datei: $dtaus"
printf '%s\n' "$dtaus" | grep -q "^posten betrag=$brutto blz=37040044 konto=0*1234567890 inhaber=ERIKA MUSTER text=RN 1/[0-9]* KN 2\$" ||
  fail "DTAUS-Datei: $dtaus"
expect_records "^zahlung slot=2 rechnung=1 kunde=1 betrag=$brutto zahlart=2 typ=0 datum=$today notiz=RN 1/" \
  "^rechnung nummer=1 .* bezahlt=$brutto .* lastschrift=0\$"
expect_no_record "^einzug "
shot 11_gebucht
back
shot 11_zurueck

# "Abschliessen" of the start screen's toolbar asks for the password; the
# right one goes on.
click_at 40 40
wait_window "Passwortabfrage" > /dev/null || fail "Abschliessen fragt nicht nach dem Kennwort"
shot 12_abschliessen
enter_password "geheim"
gone_window "Passwortabfrage" || fail "Kennwort nicht angenommen"
kill -0 "$rechnung" 2> /dev/null || fail "Programm nach dem Abschliessen beendet"

# "Daten si&chern" of "&Programm" writes "rechnung.bkp" (proposed in the
# program folder); its files restored elsewhere equal the data folder but for
# the index side files beside the record files, which a backup leaves out.
xdotool windowfocus --sync "$main"
xdotool key alt+p
sleep 1
xdotool key c
wait_window "Speichern unter" > /dev/null || fail "kein Dateidialog für die Sicherung"
sleep 0.5
shot 13_sichern
xdotool key Return
gone_window "Speichern unter" || fail "Dateidialog der Sicherung bleibt offen"
answer_box 13_gesichert Return
saved="$work/gesichert"
mkdir "$saved"
backup=$("$bin/e2e_records" backup "$prog/rechnung.bkp" "$saved" 2>&1) || fail "Sicherung: $backup"
[ "$backup" = "sicherung version=8 datum=$today" ] || fail "Sicherung: $backup"
# The record files' count files, number caches and index side files are
# working files of the folder, which a backup leaves out.
same_data() { diff -r -x '*.zaehler' -x '*.nummern' -x '*.dat.idx' "$1" "$2"; }
same_data "$saved" "$prog/daten" > "$work/sicherung.diff" || fail "Sicherung weicht ab: $(cat "$work/sicherung.diff")"
records > "$work/gesichert.txt"

# The invoice deleted in the customer view ("Löschen" below the list, the
# question answered with OK) ...
click_icon 0 0
click_view 100 158  # the invoice's row
click_view 194 267  # "Löschen"
answer_box 14_loeschen_frage shift+Tab space
expect_no_record "^rechnung nummer=1 "
shot 14_geloescht
back

# ... comes back with "Daten &wiederherstellen" of "&Programm": the backup
# chosen by name, the question answered with OK; the program ends after its
# message, and the data folder is the saved one again (the index side files of
# the replaced record files are gone with them).
xdotool windowfocus --sync "$main"
xdotool key alt+p
sleep 1
xdotool key w
wait_window "Öffnen" > /dev/null || fail "kein Dateidialog für die Wiederherstellung"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 30 "rechnung.bkp"
shot 15_wiederherstellen
xdotool key Return
gone_window "Öffnen" || fail "Dateidialog der Wiederherstellung bleibt offen"
answer_box 15_wiederherstellen_frage shift+Tab space
answer_box 15_wiederhergestellt Return
expect_exit "die Wiederherstellung"
same_data "$saved" "$prog/daten" > "$work/wiederhergestellt.diff" ||
  fail "Daten nach der Wiederherstellung weichen ab: $(cat "$work/wiederhergestellt.diff")"
records | diff "$work/gesichert.txt" - > "$work/saetze.diff" || fail "Sätze weichen ab: $(cat "$work/saetze.diff")"

# The program starts again on the restored data; without a window manager
# the window gets the keyboard by a focus request, and Alt+F4 ends it.
start_program
enter_password "geheim"
gone_window "Passwortabfrage" || fail "Kennwort beim Neustart nicht angenommen"
main=$(wait_window "Rechnungsprogramm") || fail "kein Hauptfenster beim Neustart"
shot 16_neustart

# The eighth icon ("Kundenliste") lists the customer; "&Rundmail versenden"
# of "&Liste" opens the mass mail with a subject and a text with the
# salutation's placeholder (the customer is a firm: "Sehr geehrte Damen und
# Herren"); "Versenden" without a mail account asks to set
# one up, "Ja" opens "E-Mail-Konto", where the sender and the local SMTP
# server (no encryption, its port) are typed in; the mail then reaches that
# server, addressed to the customer, and the account stays in the registry.
mkdir -p "$work/smtp"
"$python" "$src/foundation/tests/desktop/smtp_sink.py" "$work/smtp/port" "$work/smtp/mail.json" 300 502 \
  --stats "$work/smtp/stats.json" &
sink=$!
trap '[ -n "$rechnung" ] && kill "$rechnung" 2> /dev/null; kill "$sink" "$xvfb" 2> /dev/null' EXIT
click_icon 3 1
shot 17_kundenliste
xdotool windowfocus --sync "$main"
xdotool key alt+l
sleep 1
xdotool key r
rundmail=$(wait_window "Rundmail") || fail "Rundmail-Dialog öffnet nicht"
sleep 0.5
xdotool type --delay 30 "Neuigkeiten"
xdotool key Tab ctrl+a
xdotool type --delay 30 "<ANREDE>, es gibt Neues."
shot 17_rundmail
click_dialog "$rundmail" 268 207 300 220  # "Versenden"
answer_box 17_konto_frage Return
wait_window "E-Mail-Konto" > /dev/null || fail "E-Mail-Konto öffnet nicht"
sleep 0.5
await_file "$work/smtp/port" || fail "der SMTP-Server startet nicht"
xdotool type --delay 30 "buero@example.org"
xdotool key Tab
xdotool type --delay 30 "127.0.0.1"
xdotool key Tab Up Tab ctrl+a
xdotool type --delay 30 "$(cat "$work/smtp/port")"
shot 17_mail_konto
xdotool key Return
gone_window "E-Mail-Konto" || fail "E-Mail-Konto bleibt nach Enter offen"
answer_box 17_rundmail_versandt Return
await_file "$work/smtp/mail.json" || fail "keine Rundmail am SMTP-Server"
mail=$(cat "$work/smtp/mail.json")
for want in '"from": "buero@example.org"' '"rcpt": \["erika@example.org"\]' '"subject": "Neuigkeiten"' \
  'Sehr geehrte Damen und Herren, es gibt Neues\.' '"message_id": "<[0-9a-f]{32}@example\.org>"'; do
  printf '%s\n' "$mail" | grep -Eq "$want" || fail "Rundmail ohne $want: $mail"
done
grep -q "127.0.0.1" "$work/registry/user.reg" 2> /dev/null || fail "E-Mail-Konto nicht gespeichert"

# 500 more customers, and the list shown anew: the mass mail to all 501 goes
# over one connection while the window stays live, its progress in the status
# bar; "Abbrechen", clicked once half of them have their mail, ends it after
# the mail in work, and "Rundmail versandt" follows with the count.
(cd "$prog" && "$bin/e2e_records" kunden 500) > "$work/kunden.log" 2>&1 || fail "Kunden: $(cat "$work/kunden.log")"
back
click_icon 3 1
xdotool windowfocus --sync "$main"
xdotool key alt+l
sleep 1
xdotool key r
rundmail=$(wait_window "Rundmail") || fail "Rundmail-Dialog öffnet nicht (500 Kunden)"
sleep 0.5
click_dialog "$rundmail" 268 207 300 220  # "Versenden"
mails() { sed -n 's/.*"mails": \([0-9]*\).*/\1/p' "$work/smtp/stats.json"; }
await_mails() {
  i=0
  until [ "$(mails)" -ge "$1" ]; do
    i=$(( i + 1 ))
    [ $i -ge 300 ] && fail "nur $(mails) Rundmails am SMTP-Server, erwartet $1"
    sleep 0.1
  done
}
await_mails 100
shot 17_rundmail_laeuft
await_mails 251
click_dialog "$rundmail" 214 207 300 220  # "Abbrechen"
answer_box 17_rundmail_gestoppt Return
gone_window "Rundmail" || fail "Rundmail-Dialog bleibt nach dem Abbruch offen"
sent=$(( $(mails) - 1 ))
[ "$sent" -ge 250 ] && [ "$sent" -lt 501 ] || fail "$sent Rundmails nach dem Abbruch"
grep -q '"connections": 2,' "$work/smtp/stats.json" || fail "nicht eine Verbindung je Rundmail: $(cat "$work/smtp/stats.json")"
rm -f "$work/smtp/port"
wait "$sink"

xdotool windowfocus --sync "$main"
sleep 0.3
xdotool key alt+F4
expect_exit "Alt+F4"
echo "Rundgang vollständig"
exit 0
