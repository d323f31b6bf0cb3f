// The string table of the document editor and its small dialogs.
#include "res/editor_strings.h"

#include "res/string_table.h"

namespace {

using strtab::StringEntry;

// Sorted by number.
constexpr StringEntry kStrings[] = {
    {148, "<strong>Kein Artikel gewählt</strong><br><br>Bitte wählen Sie einen Artikel in der Liste und bestätigen "
          "Sie dann mit [OK]."},
    {149, "<strong>Kein Artikel gefunden</strong><br><br>Es wurde kein Artikel mit dieser Artikelnummer gefunden."},
    {150, "Stück"},
    {153, "<strong>Maximale Artikelanzahl erreicht</strong><br><br>Pro Rechnung können maximal 40 Artikel verwendet "
          "werden. Weitere Artikel können nicht hinzugefügt werden."},
    {154, "<strong>Rechnungsnummer schon vergeben</strong><br>Klicken Sie auf [OK], um automatisch die nächste freie "
          "Rechnungsnummer einzusetzen."},
    {157, "<strong>Artikel löschen</strong><br><br>Wollen Sie wirklich %d Artikel löschen?"},
    {253, "Netto-Eingabe"},
    {254, "Nettopreis:"},
    {255, "Bitte geben Sie den Nettopreis ein:"},
    {256, "<b> Nettopreis-Eingabe"},
    {260, "<c>MwSt %s"},
    {273, "<strong><red>Achtung, dies ist eine Rechnung mit Artikel-Nettopreisen!"},
    {274, "<strong><red>Achtung, dies ist eine Rechnung mit Artikel-Bruttopreisen!"},
    {277, "Rechnungsdatum:"},
    {278, "Angebotsdatum:"},
    {280, "<strong>Rechnung enthält Rabatt</strong><br>Die aktuelle Rechnung enthält einen Rabatt. Sie haben aber in "
          "den Optionen das Rabattfeld ausgeschaltet. Um den Rabatt zu ändern, müssen Sie zunächst in den "
          "Grundeinstellungen unter \"Rechnungen\" das Feld \"Rabatt\" aktivieren."},
    {281, "<strong>Rechnung enthält MwSt.</strong><br>Die aktuelle Rechnung enthält Artikel mit dem 1.MwSt-Satz. Sie "
          "haben aber in den Optionen dieses MwSt.-Feld ausgeschaltet. Damit die Rechnung korrekt ausgedruckt wird, "
          "müssen Sie in den Grundeinstellungen \"Beide MwSt.Sätze drucken\" aktivieren."},
    {282, "<strong>Rechnung enthält MwSt.</strong><br>Die aktuelle Rechnung enthält Artikel mit MwSt. Sie haben aber "
          "in den Optionen den Druck der MwSt.-Felder ausgeschaltet. Damit die Rechnung korrekt ausgedruckt wird, "
          "müssen Sie in den Grundeinstellungen unter \"Rechnung\" die Option \"MwSt.Sätze drucken\" aktivieren."},
    {283, "<strong>Rechnung enthält Porto</strong><br>Die aktuelle Rechnung enthält Porto. Sie haben aber in den "
          "Optionen den Druck des Porto-Feldes ausgeschaltet. Damit die Rechnung korrekt ausgedruckt wird, müssen "
          "Sie in den Grundeinstellungen unter \"Rechnung\" die Option \"Porto drucken\" aktivieren."},
    {284, "<strong>Artikel enthält MwSt.</strong><br>Sie wollen einen Artikel einfügen, der einen MwSt.-Satz enthält, "
          "den Sie in den Option abgeschaltet haben. Wenn Sie den Artikel einfügen, wird die Rechnung ggf. nicht "
          "korrekt gedruckt. Artikel trotzdem einfügen?"},
    {286, "Kein Briefpapier"},
    {2064, "Anzahl"},
    {2065, "Nummer"},
    {2066, "Beschreibung"},
    {2067, "Einzelpreis"},
    {2068, "MwSt."},
    {2069, "Gesamtpreis"},
};

// Keeps the German texts of the document editor under fixed numbers and gives them out in two
// ways: EditorString looks up a single text, while AddEditorStrings registers the whole table in a
// resource module. Both read the same array, so a changed text takes effect in either way. The
// lookup is a binary search and relies on rising numbers; an entry out of order stops the build
// here. Two equal neighbours pass this check, because std::is_sorted objects only to a falling
// pair, so numbers have to be kept unique by hand.
static_assert(strtab::SortedById(kStrings));

}  // namespace

// The search stops at the first entry whose number is not below id and returns its text only if
// the numbers are equal: 150 gives "Stück", while 151 stops at 153 and gives "". The pointer
// refers to a string literal, so it stays valid for the whole run and must not be freed.
// Placeholders such as the "%d" of 157 come back unfilled.
const char* EditorString(int id) { return strtab::Find(kStrings, id); }

// Registers each entry under the number that EditorString takes. A new text needs only its row in
// the table to be reachable both ways.
void AddEditorStrings(plat::ui::Module& module) {
  strtab::AddTo(module, kStrings);
}
