// The customer list: options, rows, commands and exports.
#include "views/kundenliste/liste_model.h"

#include <algorithm>

#include "core/record_store.h"
#include "data/adresse.h"
#include "data/settings_keys.h"
#include "data/tables.h"
#include "dialogs/liste/row_order.h"
#include "platform/msgbox_flags.h"
#include "ui/desktop_message_box.h"
#include "ui/desktop_open.h"
#include "ui/file_dialogs.h"
#include "ui/list_ctrl_ex_sort.h"
#include "views/kundenliste/rundmail_lauf.h"

namespace {

// Orders the rows by the column as the list sorts a text column (upper-cased
// 1252 texts), keeping the order of equal ones.
void SortRows(std::vector<ListeRow>& rows, std::size_t column) {
  views::Permute(rows, ui::SortedOrder(rows.size(), [&](std::size_t i) { return rows[i].cells.View(column); }, ui::kSortText));
}

}  // namespace

ListeOptionen ListeOptionen::Load() {
  const CRechnungSettings settings;
  ListeOptionen o;
  settings.GetListeSpalten(o.spalten);
  settings.GetListeGruppen(o.gruppen);
  o.land = settings.Get(settings::kListeLand);
  o.filter_gruppen = settings.Get(settings::kListeFilterGruppen);
  return o;
}

void ListeOptionen::Save() const {
  CRechnungSettings settings;
  settings.SetListeSpalten(spalten);
  settings.SetListeGruppen(gruppen);
  settings.Set(settings::kListeLand, land);
  settings.Set(settings::kListeFilterGruppen, filter_gruppen);
}

// The countries are loaded here because FeldText needs them for field 7. The rows stay empty until
// SetupColumns and FillList have run.
CListeModel::CListeModel() : optionen_(ListeOptionen::Load()) { laender_.Load(); }

CListeModel::~CListeModel() = default;

void CListeModel::ApplyOptionen(const ListeOptionen& optionen) {
  optionen_ = optionen;
  // Saved before SetupColumns, so a choice without any column is stored as it was made; the
  // default columns are set in memory only and are found again at the next load.
  optionen_.Save();
  SetupColumns();
  FillList();
}

void CListeModel::SetupColumns() {
  // The default is written into the options themselves, so the options dialog afterwards gets
  // these four fields as chosen.
  if (std::none_of(optionen_.spalten.begin(), optionen_.spalten.end(), [](int on) { return on != 0; }))
    for (int on : {0, 2, 5, 6}) optionen_.spalten[static_cast<std::size_t>(on)] = 1;
  fields_.clear();
  sort_column_ = -1;
  for (int field = 0; field < kListeFelder; ++field) {
    if (!optionen_.spalten[static_cast<std::size_t>(field)]) continue;
    const int column = static_cast<int>(fields_.size());
    // Field 2 is the preferred sort column and field 4 stands in when 2 is not shown. Fields 0, 2,
    // 4 give column 1; fields 0, 4 also give column 1, now for field 4; fields 5, 6 leave -1, and
    // the rows stay in the order of the file scan.
    if (field == 2 || (field == 4 && sort_column_ < 0)) sort_column_ = column;
    fields_.push_back(field);
  }
}

std::vector<std::string> CListeModel::Titles() const {
  std::vector<std::string> titles;
  for (int field : fields_) titles.push_back(ListeFeldTitel(field));
  return titles;
}

bool CListeModel::Passes(const CAdresse& kunde) const {
  // A negative country means no country filter. A customer must pass both this test and the group
  // test.
  if (optionen_.land >= 0 && optionen_.land != kunde.Land) return false;
  if (!optionen_.filter_gruppen) return true;
  // One chosen group is enough. With the filter on and no group chosen, no customer passes.
  for (int g = 0; g < kListeGruppen; ++g)
    if (optionen_.gruppen[static_cast<std::size_t>(g)] && kunde.IsInGruppe(g)) return true;
  return false;
}

ListeRow CListeModel::MakeRow(const CAdresse& kunde) const {
  std::vector<std::string> texts;
  // Cell c holds field fields_[c], so rows built before a change of the columns no longer match
  // the titles; SetupColumns must be followed by FillList.
  for (int field : fields_) texts.push_back(FeldText(kunde, field, laender_));
  ListeRow row;
  row.cells = views::RowCells(texts);
  row.nummer = kunde.Nummer;
  return row;
}

void CListeModel::FillList() {
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(std::max(g_AdressDatei.GetRecordCount(), 0)));  // the slots: at most one row each
  CAdresse kunde;
  // One record object is reused for the whole scan; MakeRow takes out the texts and the Nummer, so
  // no row refers to it.
  while (g_AdressDatei.ScanNext(kunde, nullptr, 0))
    if (Passes(kunde)) rows_.push_back(MakeRow(kunde));
  if (sort_column_ >= 0) SortRows(rows_, static_cast<std::size_t>(sort_column_));
}

int CListeModel::FindRow(std::intptr_t nummer) const {
  // The rows are not ordered by Nummer, hence the search from the start.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].nummer == nummer) return static_cast<int>(i);
  return -1;
}

void CListeModel::FollowOrder(const std::vector<std::intptr_t>& order) {
  // The rows are matched to the list's order by their Nummer; no record is read again.
  views::FollowOrder(rows_, order, [](const ListeRow& r) { return r.nummer; });
}

std::string CListeModel::CountText() const { return std::to_string(rows_.size()) + " Kunde(n)"; }

bool CListeModel::IsEnabled(int command, int selected_row) const {
  const bool row = selected_row >= 0 && selected_row < static_cast<int>(rows_.size());
  switch (command) {
    // Editing needs the edit port as well as a valid row, the same conditions that Edit checks
    // again.
    case ID_LISTE_BEARBEITEN: return row && ports_.edit != nullptr;
    case ID_LISTE_ANZEIGEN: return row;
    default: return true;
  }
}

void CListeModel::Edit(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !ports_.edit) return;
  CAdresse kunde;
  // A row holds only the texts of the shown fields, so the full record is loaded for editing. If
  // it cannot be loaded, nothing happens.
  if (!kunde.LoadByNummer(rows_[static_cast<std::size_t>(row)].nummer)) return;
  // A cancelled dialog skips the saving, and a failed save leaves the row with its old texts.
  if (!ports_.edit(kunde) || !kunde.Save()) return;
  // The row keeps its index, so the view can redraw it in place. It is neither filtered nor sorted
  // again: a customer moved to another country stays in the list until the next FillList.
  rows_[static_cast<std::size_t>(row)] = MakeRow(kunde);
}

void CListeModel::ShowCustomer(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !ports_.show_customer) return;
  ports_.show_customer(rows_[static_cast<std::size_t>(row)].nummer);
}

ui::ListSnapshot CListeModel::Snapshot() const {
  ui::ListSnapshot s;
  s.titles = Titles();
  s.aligns.assign(s.titles.size(), plat::ui::ColumnAlign::kLeft);
  s.rows.reserve(rows_.size());
  // The rows are copied in their present order, so the exports follow a heading sort.
  for (const ListeRow& row : rows_) s.rows.push_back(row.cells.ToVector());
  s.has_footer = !fields_.empty();
  // Without columns there is no first footer cell to hold the count, so the footer is left out.
  if (s.has_footer) {
    s.footer_texts.assign(fields_.size(), "");
    s.footer_texts[0] = CountText();
    s.footer_aligns.assign(fields_.size(), 0);
  }
  return s;
}

int CListeModel::Message(const std::string& html, unsigned flags) const {
  // A port that is set replaces the message box completely, and its result is passed on.
  return ports_.message ? ports_.message(html, flags) : HtmlMessageBox(html, flags);
}

std::string CListeModel::SaveFile(const std::string& filter, const std::string& extension,
                                  const std::string& name) const {
  if (ports_.save_file) return ports_.save_file(filter, extension, name);
  std::string file = name, path;
  // The path counts only when the dialog returns true; otherwise the empty text tells the exports
  // that the user cancelled.
  return SaveFileDialog(filter, "", extension, file, path) ? path : std::string();
}

bool CListeModel::ExportHtml() {
  const std::string path = SaveFile("Htmldokumente|*.html||", ".html", "adressen.html");
  // An empty path ends the test before anything is written. After success the page is opened in
  // the browser, where the text and CSV exports show a message instead.
  if (path.empty() || !ui::WriteExportFile(path, ui::BuildHtmlExport(Snapshot(), "Kundenliste"))) return false;
  if (ports_.open_browser) ports_.open_browser(path);
  else ShowInBrowser(path);
  return true;
}

bool CListeModel::ExportText() {
  const std::string path = SaveFile("Textdatei|*.txt||", ".txt", "adressen.txt");
  if (path.empty() || !ui::WriteExportFile(path, ui::BuildTextExport(Snapshot()))) return false;
  Message("<strong>Textdatei erstellt</strong><br>Die Liste wurde in die Textdatei exportiert.<br>" + path,
          plat::kMbOk | plat::kMbIconInformation);
  return true;
}

bool CListeModel::ExportCsv() {
  const std::string path = SaveFile("CSV-Datei|*.csv||", "", "adressen.csv");
  if (path.empty() || !ui::WriteExportFile(path, ui::BuildCsvExport(Snapshot()))) return false;
  Message("<strong>CSV-Datei erstellt</strong><br>Die Liste wurde in die CSV-Datei exportiert.<br>" + path,
          plat::kMbOk | plat::kMbIconInformation);
  return true;
}
