// The string table of the banking library: messages of the account manager and
// its dialogs, list column titles and the row states of a refresh.
#include "res/kontowerk_strings.h"

namespace {

// Keeps the message texts as a constant array of id and text pairs and hands them, row by row, to
// the resource module it is given. Only the registering function is visible outside; the row type
// and the table stay in the unnamed namespace, so other code reaches a text through its id. Markup
// and "%s" marks pass through here unchanged and are dealt with after lookup. A module has to be
// filled by this code before a lookup in it can find these texts.
struct StringEntry {
  // The number a caller passes to KontowerkString. Ids need not be contiguous: 130 and 131, for
  // instance, have no row here.
  int id;
  // Points at a string literal, which lives as long as the program, so nothing owns or frees it.
  const char* text;
};

// KontowerkString with a value replaces only the first "%s". Id 138 has two, so the value "Konto"
// gives "Konto %s löschen" in its heading and the caller has to fill in the second mark. Long
// texts are split into adjacent literals that are joined with nothing in between, so the blank
// between two words must stand inside one of the pieces.
constexpr StringEntry kStrings[] = {
    {129, "<strong>Konto synchronisieren</strong><br>Das aktuelle Konto wurde bisher noch nicht synchronisiert. "
          "Bevor Daten mit der Bank ausgetauscht werden können, muss das Konto synchronisiert werden.<br>"
          "Synchronisation jetzt durchführen?"},
    {132, "<strong>Konto synchronisieren</strong><br>Bevor Sie das Konto zum Onlinebanking einsetzen können, muss "
          "das Konto einmalig mit der Bank synchronisiert werden. <br>Soll die Synchronisation jetzt gestartet "
          "werden?"},
    {133, "<strong>Konto ist bereits synchroniziert</strong><br>Das Konto wurde bereits synchronisiert, eine neue "
          "Synchronisation ist nicht erforderlich.<br>Wollen Sie das Konto trotzdem neu synchronisieren?"},
    {134, "<strong>Fehler beim Synchronisieren des Kontos</strong><br>Das Konto konnte nicht synchronisiert werden. "
          "Prüfen Sie, ob eine Verbindung zum Internet besteht und ob Ihre Bank Hbci-Banking 2.2 mit Pin und Tan "
          "unterstützt. In der Datei \"protokoll.txt\" wurde der komplette Bankdialog protokolliert.<br><br>"
          "<strong>Bank-Fehlermeldung:</strong><br>%s"},
    {135, "<strong>Konto synchronisiert</strong><br>Das Konto wurde erfolgreich synchronsiert, ab sofort kann das "
          "Konto im Onlinebanking genutzt werden."},
    {136, "<strong>Pin nicht korrekt</strong><br>Der eingebene Pin ist nicht korrekt. Der Pin muss 5-stellig sein."},
    {137, "<strong>Sicherheitshinweis</strong><br>Wenn Sie die Pin-Nummer eingeben, wird die PIN für Ihr Konto "
          "verschlüsselt gespeichert. Dennoch ist es theoretisch möglich, dass andere Programme (Trojaner) Zugriff "
          "auf Ihre PIN erlangen. Wenn Sie nicht möchten das Ihre PIN-Nummer gespeichert wird, lassen Sie dieses "
          "Feld einfach frei.<br>Soll die PIN gespeichert werden?"},
    {138, "<strong>%s %s löschen</strong><br>Achtung, es werden alle Daten zu diesem Konto gelöscht, inklusive der "
          "Kontoumsätze.<br>Wollen Sie wirklich das Konto löschen?"},
    {139, "<strong>Fehler beim Holen des Saldos</strong>Beim Abfragen des aktuellen Saldos ist ein Fehler "
          "aufgetreten. Bitte prüfen Sie, ob eine Verbindung zum Internet möglich ist und öffnen Sie das Protokoll, "
          "um die Ursache festzustellen."},
    {140, "<strong>Konten nicht aktualisiert</strong><br>Die Salden und Kontoumsätze der folgenden Konten wurden "
          "nicht von der Bank abgefragt, weil die Aktualisierung abgebrochen wurde oder ein Fehler aufgetreten "
          "ist:<br>%s<br>Starten Sie \"Alle aktualisieren\" erneut, um diese Konten abzufragen."},
    {141, "Alle aktualisieren"},
    {142, "Abbrechen"},
    {143, "<strong>Konten aktualisiert</strong><br>Alle Salden und Kontoumsätze wurde online von der Bank "
          "abgefragt."},
    {144, "<strong>Fehler beim Holen der Umsätze</strong><br>Beim Abfragen der neuen Umsätze ist ein Fehler "
          "aufgetreten. Bitte prüfen Sie, ob eine Verbindung zum Internet möglich ist und öffnen Sie das Protokoll, "
          "um die Ursache festzustellen."},
    {145, "<group>Anfangssaldo:    %s"},
    {146, "<group>Endsaldo:    %s"},
    {147, "<strong>Fehler beim Importieren</strong><br>Beim Importieren der Kontoauszüge ist ein Fehler "
          "aufgetreten. Eventuell haben Sie eine ungültige Datei ausgewählt."},
    {148, "<strong>Bankleitzahl nicht korrekt</strong><br>Die eingebene Bankleitzahl ist nicht korrekt. Die "
          "Bankleitzahl muss 8-stellig sein."},
    {149, "<strong>Kontonummer fehlt</strong><br>Sie haben noch keine Kontonummer angegeben."},
    {150, "<strong>Internetadresse fehlt</strong><br>Sie müssen die korrekte Internetadresse Ihrer Bank für "
          "HBCI-Banking 2.2 mit PIN/TAN eingeben. Bei den meisten unterstützten Banken wird diese Adresse "
          "automatisch vom Programm eingetragen. Bitte erkundigen Sie sich bei Ihrer Bank, ob HBCI2.2 PIN/TAN "
          "unterstützt wird und welche Internetadresse die Übergabeseite hat."},
    {1024, "Konto"},
    {1025, "Bank"},
    {1026, "Stand"},
    {1027, "Saldo"},
    {2098, "Übertragung..."},
    {2099, "Ausgeführt"},
    {2100, "Fehler"},
    {2106, "Datum"},
    {2107, "Umsatztext"},
    {2108, "Betrag"},
};

}  // namespace

// Walks the whole array in row order, so a new message needs only a new row, with no count to
// adjust.
void AddKontowerkStrings(plat::ui::Module& module) {
  for (const StringEntry& e : kStrings) module.AddString(e.id, e.text);
}
