// The messages and labels of the settings sheet and the letterhead dialog; the
// models read them here, the program registers the same table into its module.
#pragma once

#include <string>

namespace plat::ui {
class Module;
}

enum SettingsStringId : int {
  IDS_EINSTELLUNGEN = 134,
  IDS_TAGE_EINHEIT = 183,       // "Tag(e)"
  IDS_TAGE_N = 184,             // "%d Tag(e)"
  IDS_NEIN = 185,
  IDS_JA = 186,
  IDS_BLZ_FALSCH = 212,
  IDS_UNGUELTIGE_ZEICHEN = 213,
  IDS_PREISEINSTELLUNG = 257,
  IDS_MWST_BEIDE = 266,
  IDS_MWST_NUR = 267,           // "%s" = class-2 rate
  IDS_MWST_KEINE = 268,
  IDS_STANDARD_WIEDERHERSTELLEN = 269,
  IDS_UMSTELLUNG_BRUTTO = 271,
  IDS_UMSTELLUNG_NETTO = 272,
  IDS_PORTO_NEU = 275,
  IDS_MAHN_SPALTE_FIRST = 2296,  // "Name", "Fällig", "Gebühr", "Verw."
  IDS_FELD_SPALTE_FIRST = 2432,  // "Rechnungsfeld", "Neue Bezeichnung"
};

// The text of a string number; empty when the table has none.
std::string SettingsString(int id);

// Adds the strings and dialog templates of the sheet to the module.
void AddSettingsSheetResources(plat::ui::Module& module);
