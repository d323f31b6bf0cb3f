// The string table of the address view and the address sheet.
#include "views/adressen/adress_strings.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/resources.h"

namespace {

// Keeps the view's texts in one constant table ordered by number. AdressString finds a text by
// binary search, and AdressStringF builds on it to fill in one value. AddAdressStrings hands the
// same entries to a UI module, so both ways of reading a text share one source.
struct Entry {
  int id;
  // Points to a string literal, which lives as long as the program; AdressString returns a copy.
  const char* text;
};

// Sorted by number.
constexpr Entry kStrings[] = {
    {129, "Adresse eingeben"},
    {132, "Symbol"},
    {133, "Kein Symbol"},
    {139, "Übernehmen"},
    {140, "Suchen"},
    {141, "<strong>Kein Name oder Ort angegeben</strong><br><br>Bitte geben Sie den Namen und den Ort der gesuchten "
          "Bank ein (z.B. \"Sparkasse\" und \"Frankfurt\")."},
    {142, "<strong>Keine Bank gefunden</strong><br><br>Es wurde keine Bank gefunden, die Ihren Angaben entspricht. "
          "Eventuell haben Sie sich beim Namen oder Ort vertippt, bitte ändern Sie ihre Angaben und versuchen Sie es "
          "erneut."},
    {143, "<strong>Keine Bank ausgewählt</strong><br><br>Bitte wählen Sie zunächst eine Bank in der Liste und klicken "
          "Sie dann auf [Übernehmen]."},
    {144, "<strong>Keine Adresse gefunden</strong><br>Es wurde keine Adresse mit dieser Kundennummer gefunden. Bitte "
          "prüfen Sie Ihre Eingabe, wählen Sie einen Namen aus der Liste, oder wählen Sie [Abbrechen], um die Suche "
          "abzubrechen."},
    {156, "<strong>Rechnungen löschen</strong><br><br>Wollen Sie wirklich %d Rechnung(en) löschen?"},
    {162, "Kundendaten"},
    {163, "Kontakt"},
    {164, "Gesamt:"},
    {199, "<strong>Kundennummer bereits vorhanden</strong><br>Die eingegebene Kundennummer ist bereits vergeben. Bitte "
          "geben Sie eine andere Kundennummer ein."},
    {200, "<strong>Adresse löschen</strong><br>Achtung, wenn Sie fortfahren werden alle Daten inklusive Rechnungen und "
          "Zahlungen des Kunden \"%s\" gelöscht. Wollen Sie den Kunden wirklich löschen?"},
    {204, "<strong>Keine passende Adresse gefunden</strong><br>Es wurde keine Adresse gefunden, die diesen Suchbegriff "
          "enthält. Bitte geben Sie einen anderen Suchbegriff ein."},
    {264, "Es wurde ein Kunde mit dem gleichem Namen gefunden:<br><br><strong>Nr.: %s<br>%s<br>%s<br>%s</strong><br><br>"
          "Um dennoch einen neuen Kunden anzulegen, fahren Sie einfach mit der Eingabe fort."},
    {288, "<strong>PDF wurde erstellt</strong><br>Die Rechnung wurde erfolgreich als PDF-Dokument gespeichert."},
    {2080, "Datum"},
    {2081, "Nummer"},
    {2082, "Rechnung"},
    {2083, "Betrag"},
    {2084, "Mahn."},
    {2085, "Offen"},
    {2086, "Mahnung"},
    {2088, "BLZ"},
    {2089, "Bank"},
    {2160, "(nicht verwendet)"},
    {2161, "Nummer"},
    {2162, "Firma"},
    {2163, "Name"},
    {2164, "Strasse"},
    {2165, "PLZ Stadt"},
    {2166, "Land"},
    {2167, "Telefon 1"},
    {2168, "Telefon 2"},
    {2169, "Fax"},
    {2170, "Handy"},
    {2171, "E-Mail"},
    {2172, "Homepage"},
    {2176, "BLZ"},
    {2177, "Konto"},
    {2178, "Inhaber"},
    {2179, "Bank"},
};

// The binary search in AdressString relies on this order, so an entry put in the wrong place stops
// the build instead of becoming unfindable. Equal numbers pass this test, and the look-up then
// yields the first of them.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

}  // namespace

std::string AdressString(int id) {
  // The search stops at the first number not below id, which need not be id itself: 130 lands on
  // the entry 132. The comparison after it turns such a near hit, or the end of the table, into an
  // empty text.
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                   [](const Entry& e, int v) { return e.id < v; });
  return it != std::end(kStrings) && it->id == id ? it->text : "";
}

std::string AdressStringF(int id, const std::string& value) {
  std::string text = AdressString(id);
  // Only one mark is filled, and "%d" is tried before "%s". Text 156 with "3" asks about 3
  // Rechnung(en); text 200 has no "%d", so its "%s" takes the customer's name.
  for (const char* mark : {"%d", "%s"}) {
    const auto at = text.find(mark);
    // Returning at once keeps the inserted value from being searched for marks itself.
    if (at != std::string::npos) return text.replace(at, 2, value);
  }
  return text;
}

void AddAdressStrings(plat::ui::Module& module) {
  for (const Entry& e : kStrings) module.AddString(e.id, e.text);
}
