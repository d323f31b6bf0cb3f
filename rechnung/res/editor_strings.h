// The strings of the document editor, the line dialogs, the article picker and
// the gross-price entry: messages, captions and column titles by number.
#pragma once

namespace plat::ui {
class Module;
}

enum EditorStringId : int {
  IDS_KEIN_ARTIKEL_GEWAEHLT = 148,
  IDS_KEIN_ARTIKEL_GEFUNDEN = 149,
  IDS_STUECK = 150,
  IDS_MAX_ARTIKEL = 153,
  IDS_NUMMER_VERGEBEN = 154,
  IDS_ARTIKEL_LOESCHEN = 157,  // "%d" lines
  IDS_NETTO_EINGABE_BUTTON = 253,
  IDS_NETTOPREIS_LABEL = 254,
  IDS_NETTOPREIS_PROMPT = 255,
  IDS_NETTOPREIS_HEAD = 256,
  IDS_MWST_LABEL = 260,  // "%s" rate
  IDS_NETTO_HINWEIS = 273,
  IDS_BRUTTO_HINWEIS = 274,
  IDS_RECHNUNGSDATUM = 277,
  IDS_ANGEBOTSDATUM = 278,
  IDS_WARN_RABATT = 280,
  IDS_WARN_MWST1 = 281,
  IDS_WARN_MWST = 282,
  IDS_WARN_PORTO = 283,
  IDS_ARTIKEL_MIT_MWST = 284,
  IDS_KEIN_BRIEFPAPIER = 286,
  IDS_POSTEN_SPALTEN = 2064,  // column titles 2064 .. 2069
};

// Shown when the document's figures leave the range the totals can hold.
inline constexpr const char kSummeZuGross[] =
    "<strong>Summe zu groß</strong><br><br>Die Beträge dieser Rechnung sind zu groß, um die Summen zu berechnen. "
    "Bitte prüfen Sie Mengen, Preise und Porto.";
// Shown when a line, the discount or the postage just entered would do so.
inline constexpr const char kSummeZuGrossEingabe[] =
    "<strong>Summe zu groß</strong><br><br>Mit diesem Wert wären die Summen der Rechnung zu groß, um sie zu "
    "berechnen. Die Eingabe wird nicht übernommen; es bleibt der vorige Wert.";
// Shown when a discount above 100.00 % is entered.
inline constexpr const char kRabattZuHoch[] =
    "<strong>Rabatt zu hoch</strong><br><br>Der Rabatt kann höchstens 100.00 % betragen. Die Eingabe wird nicht "
    "übernommen; es bleibt der vorige Wert.";

// The text of a string number; empty (never null) when the table has none.
const char* EditorString(int id);

void AddEditorStrings(plat::ui::Module& module);
