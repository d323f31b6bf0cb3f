// The string table of the settings sheet and the letterhead dialog.
#include "settings/settings_strings.h"

#include <map>

#include "platform/ui/resources.h"
#include "settings/settings_templates.h"

namespace {

// Keeps the sheet's texts in one table that serves two readers: SettingsString looks a text up
// directly, and AddSettingsSheetResources copies the same entries into a module along with the
// dialog templates. The table is built on the first call and stays unchanged afterwards, so both
// readers see the same wording.
const std::map<int, std::string>& Table() {
  // An id can hold one text only, so a new entry needs a number of its own. Placeholders are part
  // of the contract with the callers: MwstDruckenItems searches for "%s" in entry 267, and without
  // it the rate would be missing from the combo. Column headings are numbered upwards from their
  // first id, for example 2296 to 2299 for the dunning list.
  static const std::map<int, std::string> table = {
      {IDS_EINSTELLUNGEN, "Einstellungen"},
      {IDS_TAGE_EINHEIT, "Tag(e)"},
      {IDS_TAGE_N, "%d Tag(e)"},
      {IDS_NEIN, "Nein"},
      {IDS_JA, "Ja"},
      {IDS_BLZ_FALSCH,
       "<strong>Bankleitzahl falsch</strong><br>Die eingebene Bankleitzahl ist nicht korrekt. Bitte geben Sie "
       "eine 8-stellige Bankleitzahl ein."},
      {IDS_UNGUELTIGE_ZEICHEN,
       "<strong>Ungültige Zeichen enthalten</strong><br>Die Daten enthalten ungültige Zeichen. Bitte verwenden "
       "Sie in den Bankdaten-Feldern nur die Zeichen A-Z und 0-9, statt den deutschen Umlauten z.B. Ä verwenden "
       "Sie bitte AE usw."},
      {IDS_PREISEINSTELLUNG,
       "<strong>Preiseinstellung ändern</strong><br>Diese Option legt die Einstellung für alle Artikel und "
       "Rechnungsartikel fest. Die Einstellung gilt nur für neue Rechnungen. Bereits vorhandene Rechnungen "
       "werden dadurch nicht verändert.<br>Wollen Sie die Preiseinstellung ändern?"},
      {IDS_MWST_BEIDE, "Beide MwSt.-Felder auf Rechnung drucken"},
      {IDS_MWST_NUR, "Nur MwSt. %s auf Rechnung drucken"},
      {IDS_MWST_KEINE, "Keine MwSt. auf Rechnung ausweisen"},
      {IDS_STANDARD_WIEDERHERSTELLEN,
       "<strong>Standardbezeichnungen wiederherstellen</strong><br>Wollen Sie für alle Felder die "
       "Standardbezeichnung wiederherstellen?"},
      {IDS_UMSTELLUNG_BRUTTO,
       "<strong>Umstellung auf Brutto-Preise</strong><br>Sollen die Preise aller Artikel jetzt in Bruttopreise "
       "umgerechnet werden? Dabei können Rundungsdifferenzen von wenigen Cent entstehen."},
      {IDS_UMSTELLUNG_NETTO,
       "<strong>Umstellung auf Netto-Preise</strong><br>Sollen die Preise aller Artikel jetzt in Nettopreise "
       "umgerechnet werden? Dabei können Rundungsdifferenzen von wenigen Cent entstehen."},
      {IDS_PORTO_NEU,
       "<strong>Porto neu berechnen</strong><br>Durch die Umstellung der Artikelpreise muss der "
       "Standard-Portobetrag ebenfalls umgerechnet werden. Soll der Standard-Portobetrag automatisch neu "
       "berechnet werden?"},
      {IDS_MAHN_SPALTE_FIRST, "Name"},
      {IDS_MAHN_SPALTE_FIRST + 1, "Fällig"},
      {IDS_MAHN_SPALTE_FIRST + 2, "Gebühr"},
      {IDS_MAHN_SPALTE_FIRST + 3, "Verw."},
      {IDS_FELD_SPALTE_FIRST, "Rechnungsfeld"},
      {IDS_FELD_SPALTE_FIRST + 1, "Neue Bezeichnung"},
  };
  return table;
}

}  // namespace

// Returns a copy, and an unknown id gives an empty text instead of an exception, so a missing
// entry shows up as a blank label or message.
std::string SettingsString(int id) {
  const auto it = Table().find(id);
  return it == Table().end() ? std::string() : it->second;
}

void AddSettingsSheetResources(plat::ui::Module& module) {
  // Strings and dialogs are registered by separate calls, so 213 can number both a message here
  // and a dialog template.
  for (const auto& [id, text] : Table()) module.AddString(id, text);
  AddSettingsTemplates(module);
}
