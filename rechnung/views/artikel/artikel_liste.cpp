// The article view's model: rows, new/edit/delete and their stock-log entries.
#include "views/artikel/artikel_liste.h"

#include <algorithm>

#include "core/datum.h"
#include "core/int_text.h"
#include "core/money.h"
#include "data/artikel.h"
#include "data/lagerbuch.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "res/editor_strings.h"
#include "ui/desktop_message_box.h"
#include "ui/list_ctrl_ex_sort.h"
#include "views/artikel/artikel_sheet.h"

namespace {

using plat::ui::ColumnAlign;

// Keeps the article rows in step with the stored articles. New, edit and delete change the record
// first and touch the row only after that has succeeded, so a cancelled sheet or a failed write
// leaves the list as it was. A row carries the record number in data, and edit and delete use it
// to load the article again. Questions, the sheet and the output run through the ports.
constexpr char kArtikelLoeschen[] =
    "<strong>Artikel löschen</strong><br><br>Wollen Sie wirklich alle markierten Artikel löschen?";

// Logs the whole stock, not the difference: a change from 1000 to 1200 hundredths is entered as
// 1200. It runs after the article has been stored, as the entry refers to its Nummer.
void LogStock(const CArtikel& artikel) {
  CLagerbuchEintrag e;
  e.Date = CDatum::Today();
  e.Typ = CLagerbuchEintrag::kAnfangsbestand;
  e.Nummer = artikel.Nummer;
  e.SetName(artikel.GetName());
  e.Anzahl = artikel.Lager;
  e.Append();
}

// Adding in 64 bits and clamping keeps the result within 32 bits: "1041" gives 1042, while
// 2147483647 stays 2147483647.
std::int32_t NextArtnr(const std::string& nummer) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(LeadingInt64(nummer) + 1, INT32_MIN, INT32_MAX));
}

}  // namespace

ArtikelPorts DefaultArtikelPorts() {
  ArtikelPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.edit_artikel = EditArtikelProperties;
  p.output = views::DefaultListOutputPorts();
  return p;
}

std::string FormatHundredths(std::int32_t value) {
  const std::int64_t v = value;
  // The magnitude is taken in 64 bits because the smallest 32-bit value has no positive
  // counterpart there. The sign is written separately, since -50 / 100 is 0 and would lose it.
  // 1605 gives 16, then the digits 0 and 5: "16.05".
  const std::int64_t m = v < 0 ? -v : v;
  std::string text = v < 0 ? "-" : "";
  text += std::to_string(m / 100);
  text += '.';
  text += static_cast<char>('0' + m % 100 / 10);
  text += static_cast<char>('0' + m % 10);
  return text;
}

CArtikelListe::CArtikelListe(ArtikelPorts ports) : ports_(std::move(ports)) {
  // RowOf fills its cells in this column order, and Fill sorts by index 1, the Bezeichnung; a
  // moved column means changing both.
  list_.columns = {{"Art.-Nr.", ColumnAlign::kLeft, ui::kSortText},
                   {"Bezeichnung", ColumnAlign::kLeft, ui::kSortText},
                   {"Preis", ColumnAlign::kRight, ui::kSortNumber},
                   {"MwSt.", ColumnAlign::kRight, ui::kSortNumber},
                   {"Lager", ColumnAlign::kRight, ui::kSortNumber}};
}

views::ViewRow CArtikelListe::RowOf(const CArtikel& a) {
  views::ViewRow row;
  row.cells = {a.Artikelnummer, a.GetName(), FormatCents(a.Preis[0]),
               FormatHundredths(GetMwstSatz(a.Mwst, 0)) + " %",
               FormatHundredths(a.Lager) + " " + EditorString(IDS_STUECK)};
  row.image = a.Symbol;
  row.data = a.Nummer;
  return row;
}

void CArtikelListe::Fill() {
  list_.rows.clear();
  CArtikel a;
  while (a.ReadNext(nullptr, 0)) list_.rows.push_back(RowOf(a));
  list_.Sort(1);
}

bool CArtikelListe::Neu(plat::ui::Window* parent) {
  CRechnungSettings settings;
  CArtikel a;
  a.Mwst = settings.Get(settings::kDefMwst);
  const std::int32_t artnr = settings.Get(settings::kArtnr);
  if (artnr > 0) a.Artikelnummer = plat::CutChars(std::to_string(artnr), CArtikel::kArtikelnummerSize - 1);
  if (!ports_.edit_artikel(a, parent) || !a.Append()) return false;
  list_.rows.push_back(RowOf(a));
  // The next number follows what was entered, not what was proposed: with 100 proposed and "250"
  // entered, 251 is stored.
  settings.Set(settings::kArtnr, NextArtnr(a.Artikelnummer));
  LogStock(a);
  return true;
}

bool CArtikelListe::Bearbeiten(int row, plat::ui::Window* parent) {
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return false;
  views::ViewRow& r = list_.rows[static_cast<std::size_t>(row)];
  CArtikel a;
  if (!a.LoadByNummer(static_cast<std::int32_t>(r.data))) return false;
  // The stock before editing is kept, so that an entry is logged only if the sheet changed it.
  const std::int32_t lager = a.Lager;
  if (!ports_.edit_artikel(a, parent) || !a.Save()) return false;
  r = RowOf(a);
  if (a.Lager != lager) LogStock(a);
  return true;
}

bool CArtikelListe::Loeschen(const std::vector<int>& rows) {
  if (rows.empty()) return false;
  // The second button, Cancel, is the default, so pressing Enter at once deletes nothing.
  if (ports_.message(kArtikelLoeschen, plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2) != plat::kIdOk)
    return false;
  std::vector<std::intptr_t> gone;
  for (int row : rows) {
    if (row < 0 || row >= static_cast<int>(list_.rows.size())) continue;
    CArtikel a;
    const std::intptr_t data = list_.rows[static_cast<std::size_t>(row)].data;
    // An article that cannot be loaded or deleted keeps its row. Rows are removed after the loop,
    // because removing them here would shift the indices still to come.
    if (a.LoadByNummer(static_cast<std::int32_t>(data)) && a.Delete(-1)) gone.push_back(data);
  }
  std::erase_if(list_.rows, [&](const views::ViewRow& r) { return std::find(gone.begin(), gone.end(), r.data) != gone.end(); });
  return !gone.empty();
}

int CArtikelListe::Ausgabe(views::ListOutput kind) const {
  return views::RunListOutput(kind, list_.Snapshot(), "Artikelliste", "artikelliste", ports_.output);
}
