// The texts of the settings defaults and the small lists: printed labels, terms,
// dunning letters, mail text, sample letterhead, list defaults and the VAT choice.
// The data layer reads them directly; the program registers the same table into
// its resource module.
#pragma once

#include <string>

namespace plat::ui {
class Module;
}

enum EinstellungStringId : int {
  IDS_GRUPPE_N = 130,           // "Gruppe %d"
  IDS_ZUSATZFELD_N = 131,       // "Zusatzfeld %d"
  IDS_FREIES_FELD = 135,
  IDS_LAND_FIRST = 136,         // countries 136 .. 138
  IDS_FREIER_TEXT_N = 151,      // "Freier Text %d"
  IDS_KEINE_MWST = 152,
  IDS_AGB = 158,
  IDS_FUSSZEILE = 161,
  IDS_ABSENDER = 232,
  IDS_LOGOTEXT = 258,
  IDS_BRIEFPAPIER_N = 285,      // "Briefpapier %d"
  IDS_PDFMAILTEXT = 289,
  IDS_ENDTEXT_FIRST = 2104,     // closing texts 2104 .. 2107
  IDS_MAHNTEXT_FIRST = 2288,    // dunning letters 2288 .. 2292
  IDS_FELDNAME_FIRST = 2400,    // printed labels 2400 .. 2420
};

// The text of a string number; empty (never null) when the table has none.
const char* EinstellungString(int id);

// The string with its "%d" replaced by the number.
std::string EinstellungStringN(int id, int n);

// Adds every string of the table to the module.
void AddEinstellungStrings(plat::ui::Module& module);
