// The program's string table.
#include "res/strings.h"

#include "res/string_table.h"

namespace {

using strtab::StringEntry;

// Sorted by number.
constexpr StringEntry kStrings[] = {
    {155, "Leer"},
    {160, "%d von %d"},
    {168, "Manuelle Zahlung"},
    {178, "Rechnung-Nr."},
    {179, "Datum"},
    {180, "Offener Betrag"},
    {181, "Mahngebühren"},
    {182, "Gesamt"},
    {248,
     "<strong>Adresse nicht gefunden</strong><br>Die Adresse des Kunden konnte nicht geladen werden. Wollen Sie die "
     "Rechnung trotzdem drucken?"},
    {262, "Gutschrift"},
    {276, "<strong>Exportfehler</strong><br>Die Exportdatei für den Porvello konnte nicht erstellt werden."},
    {279, "Angebot"},
    {2208, "Bar"},
    {2209, "Überweisung"},
    {2210, "Lastschrift"},
    {2211, "EC-Karte"},
    {2212, "Kreditkarte"},
    {2213, "Scheck"},
    {2214, "Gutschein"},
    {2215, "Nachnahme"},
    {2216, "Gutschrift"},
    {2240, "Zahlungserinnerung"},
    {2241, "1.Mahnung"},
    {2242, "2.Mahnung"},
    {2243, "3.Mahnung"},
    {2244, "Letzte Mahnung"},
    {2256, "<RECHNUNGSDATUM>"},
    {2257, "<OFFEN>"},
    {2258, "<FRIST>"},
    {2259, "<RECHNUNGSNUMMER>"},
    {2260, "<MAHNGEBUEHREN>"},
    {2261, "<OFFEN GESAMT>"},
    {2262, "<ANREDE>"},
    {2263, "<KUNDENNUMMER>"},
    {2280, "Sehr geehrter Herr %s"},
    {2281, "Sehr geehrte Frau %s"},
    {2282, "Sehr geehrte Damen und Herren"},
    {2392, "Herr"},
    {2393, "Frau"},
    {2394, "Firma"},
};

// Holds the program's general texts by number, for single lookup through RechnungString and for
// registration in a resource module. The binary search needs rising numbers, which this line
// enforces at compile time. The names in angle brackets, 2256 to 2263, stand in the order in which
// ReplaceTextVariables lists its values, so neither side can be reordered alone.
static_assert(strtab::SortedById(kStrings));

}  // namespace

// Gives "" rather than null for an unknown number, so callers can build a std::string from the
// result unchecked: 2217 stops at entry 2240 and finds no match.
const char* RechnungString(int id) { return strtab::Find(kStrings, id); }

void AddRechnungStrings(plat::ui::Module& module) {
  strtab::AddTo(module, kStrings);
}
