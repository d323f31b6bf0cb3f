// The program's string table: the texts it shows by number. The data layer reads
// them directly; the program registers the same table into its resource module.
#pragma once

namespace plat::ui {
class Module;
}

// Numbers of the strings the business records use.
enum RechnungStringId : int {
  IDS_LEER = 155,
  IDS_SEITE_VON = 160,          // "%d von %d"
  IDS_MAHNUNG_TABELLE = 178,    // dunning table headings 178 .. 182
  IDS_MANUELLE_ZAHLUNG = 168,
  IDS_ADRESSE_FEHLT = 248,
  IDS_GUTSCHRIFT = 262,
  IDS_NACHNAHME_EXPORTFEHLER = 276,
  IDS_ANGEBOT = 279,
  IDS_ZAHLART_FIRST = 2208,  // payment types 0 .. 8
  IDS_MAHNSTUFE_FIRST = 2240,  // dunning levels 0 .. 4
  IDS_TEXTVARIABLE_FIRST = 2256,  // text variables 0 .. 7
  IDS_ANREDE_HERR = 2280,
  IDS_ANREDE_FRAU = 2281,
  IDS_ANREDE_DAMEN_HERREN = 2282,
  IDS_ANREDE_FIRST = 2392,  // salutations 0 .. 2
};

// The text of a string number; empty (never null) when the table has none.
const char* RechnungString(int id);

// Adds every string of the table to the module.
void AddRechnungStrings(plat::ui::Module& module);
