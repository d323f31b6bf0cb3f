// The texts of the settings defaults and the small lists.
#include "res/strings_einstellungen.h"

#include "core/int_text.h"
#include "res/string_table.h"

namespace {

using strtab::StringEntry;

// Holds the German default texts in one constant table and hands them out by number: as they
// stand, with a count put in for "%d", or all together to a UI module. Single lookups and the
// registration read the same rows, so a changed text shows up in both. Marks such as <ANREDE>,
// <OFFEN> and <FRIST> are stored literally and pass through these functions unfilled. SIGNATUR has
// to be a macro, because the compiler joins only neighbouring string literals; it is undefined
// again once the table is complete.
#define SIGNATUR "<br><br>Max Mustermann<br>Musterfirma AG"

// Sorted by number.
constexpr StringEntry kStrings[] = {
    {130, "Gruppe %d"},
    {131, "Zusatzfeld %d"},
    {135, "Freies Feld"},
    {136, "Deutschland"},
    {137, "Österreich"},
    {138, "Schweiz"},
    {151, "Freier Text %d"},
    {152, "Keine MwSt."},
    {158, "Es gelten unsere allgemeinen Liefer- und Zahlungsbedingungen. Die gelieferte Ware bleibt bis zur "
          "vollständigen Bezahlung unser Eigentum. Für Software wird die Nutzungslizenz erst bei vollständiger "
          "Bezahlung erteilt."},
    {161, "Musterbank - BLZ: 00000000 - KTO: 0000000000 - Inhaber: Max Mustermann"},
    {232, "Musterfirma AG, Musterstraße 1, 00000 Musterstadt"},
    // The sample firm block: seven lines, so that at its default place and size
    // it ends above the address block, in the left and in the right column.
    {258, "Musterfirma AG<br>Musterstraße 1<br>00000 Musterstadt<br>Telefon: 0000 000000<br>"
          "Telefax: 0000 000001<br>USt-IdNr.: DE000000000<br>www.example.com"},
    {285, "Briefpapier %d"},
    {289, "<ANREDE>,<br><br>anbei senden wir Ihnen Ihre Rechnung als PDF-Dokument.<br><br>Freundliche Grüsse" SIGNATUR},
    {2104, "Bitte überweisen Sie den Betrag auf unser Konto."},
    {2105, "Betrag wird von Ihrem Konto abgebucht."},
    {2106, "Betrag dankend erhalten."},
    {2107, "Bitte überweisen Sie den Betrag innerhalb 14 Tagen auf unser Konto."},
    {2288, "<ANREDE>,<br><br>sicher haben Sie nur vergessen den offenen Rechnungsbetrag in Höhe von <OFFEN> zu "
           "zahlen. Da wir noch keinen Zahlungseingang feststellen konnten, bitten wir Sie den offenen Betrag bis "
           "spätestens zum <FRIST> zu begleichen.<br><br>Sollte der geforderte Betrag bereits zu uns unterwegs "
           "sein, betrachten sie dieses Schreiben bitte als gegenstandslos.<br><br>Freundliche Grüsse" SIGNATUR},
    {2289, "<ANREDE>,<br><br>leider haben Sie trotz unserer freundlichen Zahlungsaufforderung noch immer nicht den "
           "offenen Rechnungsbetrag in Höhe von <OFFEN> beglichen. Wir möchten Sie daher erneut bitten den offenen "
           "Betrag bis spätestens zum <FRIST> zu begleichen.<br><br>Sollte der gefordete Betrag bereits zu uns "
           "unterwegs sein, betrachten sie dieses Schreiben bitte als gegenstandslos.<br><br>Freundliche Grüsse"
           SIGNATUR},
    {2290, "<ANREDE>,<br><br>woran liegt es, dass Sie trotz unserer freundlichen Zahlungserinnerung und der "
           "nachfolgenden Mahnung den offenen Betrag noch nicht beglichen haben?<br><br>Wir möchten Sie heute "
           "nochmals auffordern, den offenen Betrag in Höhe von <OFFEN> bis spätestens zum <FRIST> zu zahlen."
           "<br><br>Hochachtungsvoll" SIGNATUR},
    {2291, "<ANREDE>,<br><br>nachdem Sie leider auf keine unserer Mahnungen reagieren, fordern wir Sie nun "
           "letztmalig auf den offenen Rechnungsbetrag in Höhe von <OFFEN> zu begleichen. Um weitere unnötige "
           "Kosten z.B. für ein gerichtliches Mahnverfahren zu vermeiden, möchten Sie bitten den offenen Betrag bis "
           "spätestens zum <FRIST> zu zahlen. Nach Ablauf dieser letzten Frist müssen wir leider rechtliche "
           "Schritte einleiten.<br><br>Sollte der gefordete Betrag bereits zu uns unterwegs sein, betrachten sie "
           "dieses Schreiben bitte als gegenstandslos.<br><br>Hochachtungsvoll" SIGNATUR},
    {2292, "<ANREDE>,<br><br>da Sie auf keines unserer Schreiben reagieren, setzen wir Sie hiermit davon in "
           "Kenntnis, dass wir Ihre Rechnung nun auf dem Rechtswege einfordern werden. Die dadurch entstehenden "
           "Kosten werden wir ebenfalls von Ihnen zurückfordern.<br><br>Sie können diesen Schritt nur noch "
           "abwenden, wenn Sie den offenen Rechnungsbetrag incl. aller Mahngebühren sofort überweisen.<br><br>"
           "Hochachtungsvoll" SIGNATUR},
    {2400, "Lieferdatum"},
    {2401, "Auftrag vom"},
    {2402, "Seite"},
    {2403, "Datum"},
    {2404, "Kunden-Nr."},
    {2405, "Rechnung-Nr."},
    {2406, "Anzahl"},
    {2407, "Artikel"},
    {2408, "Stückpreis"},
    {2409, "MwSt."},
    {2410, "Gesamtpreis"},
    {2411, "Summe Netto"},
    {2412, "Rabatt"},
    {2413, "+ Porto/Verp."},
    {2414, "MwSt."},
    {2415, "MwSt."},
    {2416, "Gesamtbetrag"},
    {2417, "RECHNUNG"},
    {2418, "LIEFERSCHEIN"},
    {2419, "GUTSCHRIFT"},
    {2420, "ANGEBOT"},
};

#undef SIGNATUR

// Stops the build when a row breaks the number order, so a new text goes in by its number and not
// at the end: 2293 would belong between 2292 and 2400. Runs that the header names by their first
// number must also stay without gaps, since a member is reached by adding its index; the third
// dunning letter is 2288 + 2 = 2290.
static_assert(strtab::SortedById(kStrings));

}  // namespace

// A number without a row, such as 134, gives an empty text and not null, so callers can use the
// result without a test. The price is that a mistyped number shows up only as a blank label.
const char* EinstellungString(int id) { return strtab::Find(kStrings, id); }

// Looks the text up first and then has WithNumber fill in n, so id 130 with n = 3 gives "Gruppe
// 3". Meant for the rows that contain "%d": 130, 131, 151 and 285.
std::string EinstellungStringN(int id, int n) { return WithNumber(EinstellungString(id), n); }

// Passes the whole table in one call, so a new row needs no registration of its own.
void AddEinstellungStrings(plat::ui::Module& module) {
  // The same kStrings array that Find searches, which keeps module texts and direct lookups
  // identical.
  strtab::AddTo(module, kStrings);
}
