// Bindings of the settings pages to their values.
#include "settings/settings_page_widgets.h"

#include <algorithm>

#include "core/money.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/list_view.h"
#include "platform/ui/scroll_metrics.h"
#include "res/rechnung_module.h"
#include "settings/briefpapier_dlg.h"
#include "settings/papier_ctrl.h"
#include "settings/settings_strings.h"
#include "settings/settings_templates.h"
#include "ui/clipboard_paste.h"
#include "ui/desktop_message_box.h"
#include "ui/image_lists.h"
#include "ui/theme.h"
#include "ui/value_exchange.h"

using namespace plat::ui;

namespace {

// Connects the controls of the settings pages with the values handed to their constructors.
// DoDataExchange names the pairs; UpdateData(true) reads the controls and UpdateData(false) writes
// them. Pages with lists rebuild them in Fill and change an entry in Edit, reached by button or
// double click. Dialogs that the pages do not create themselves come in as callbacks in one shared
// static set, which must be filled before a page opens, because some pages disable the matching
// buttons during initialisation. Letterheads are an exception: they are saved at once.
SettingsPageDialogs& Dialogs() {
  static SettingsPageDialogs dialogs;
  return dialogs;
}

// Also handed to ChangePriceMode and RestoreFeldNamen as their way to question the user.
int Ask(const std::string& text, unsigned flags) {
  return HtmlMessageBox(text, flags);
}

void EnableIf(Window& page, int id, bool on) {
  if (Window* w = page.FindChild(id)) w->Enable(on);
}

// Returns -1 for a missing list as well as for no selection, so callers need only one test.
int SelectedRow(const Window& page, int id) {
  const auto* list = page.Child<ListView>(id);
  return list ? list->NextSelected(-1) : -1;
}

void SetColumns(Window& page, int id, int first_title, std::initializer_list<int> widths) {
  auto* list = page.Child<ListView>(id);
  if (!list) return;
  int col = 0;
  for (int w : widths) {
    // The titles must have consecutive numbers: column 2 takes the text first_title + 2.
    list->InsertColumn(col, SettingsString(first_title + col), ColumnAlign::kLeft, w);
    ++col;
  }
}

// The columns share the list's width in the proportions they were given, so
// that they fill it inside its frame (where the first row starts); room is
// left for the scroll bar when the rows overflow, so that no sideways scroll
// bar is needed.
void FillListWidth(Window& page, int id) {
  // Has to run after the rows are in, since frame width and scroll bar are worked out from the row
  // rectangles.
  auto* list = page.Child<ListView>(id);
  if (!list || list->ColumnCount() == 0) return;
  const Rect client = list->ClientRect();
  const int rows = list->ItemCount();
  const int frame = rows > 0 ? std::max(list->ItemRect(0).left - client.left, 0) : 0;
  // The last row reaching below the visible area is the sign that a vertical scroll bar needs
  // room.
  const bool scrolls = rows > 0 && list->ItemRect(rows - 1).bottom > client.bottom - frame;
  const int room = client.Width() - 2 * frame - (scrolls ? plat::ui::VerticalScrollBarWidth() : 0);
  int total = 0;
  for (int c = 0; c < list->ColumnCount(); ++c) total += list->ColumnWidth(c);
  // Also guards the division by total below.
  if (room <= 0 || total <= 0) return;
  int used = 0;
  for (int c = 0; c < list->ColumnCount(); ++c) {
    const bool last = c + 1 == list->ColumnCount();
    // The last column takes what integer division leaves over. Widths 170 and 180 in a room of 300
    // become 170 * 300 / 350 = 145 and 300 - 145 = 155. Each old width is read before it is
    // replaced, so total stays valid.
    const int w = last ? room - used : list->ColumnWidth(c) * room / total;
    list->SetColumnWidth(c, w);
    used += w;
  }
}

}  // namespace

CTextEditDlg::CTextEditDlg(int template_id, std::string& text, Window* parent)
    : CBgDlg(template_id, parent, RechnungModule()), text_(text) {}

// Both derived dialogs share this exchange, so each of their templates needs its text field under
// 1008.
void CTextEditDlg::DoDataExchange(DataExchange& dx) { dx.Text(1008, text_); }

CSchlusstextEditDlg::CSchlusstextEditDlg(std::string& text, Window* parent)
    : CTextEditDlg(IDD_SCHLUSSTEXT_EDIT, text, parent) {}

CRechnungFeldEdit::CRechnungFeldEdit(std::string& text, Window* parent)
    : CTextEditDlg(IDD_RECHNUNG_FELD_EDIT, text, parent) {}

// Replaces the whole set; a callback left empty in the new one is gone afterwards.
void SetSettingsPageDialogs(SettingsPageDialogs dialogs) { Dialogs() = std::move(dialogs); }
const SettingsPageDialogs& GetSettingsPageDialogs() { return Dialogs(); }

namespace {

// Runs the text dialog over a copy of the text; true on OK with the edited text.
template <class Dlg>
bool EditSettingsText(std::string& text, Window* parent) {
  // The dialog writes into the copy, so text keeps its old content unless OK is pressed.
  std::string edited = text;
  Dlg dlg(edited, parent);
  if (dlg.DoModal() != plat::kIdOk) return false;
  text = edited;
  return true;
}

}  // namespace

// Page "Gruppen".
CStammGruppenPage::CStammGruppenPage(GruppenPageValues& v) : CBgPropertyPage(IDD_STAMM_GRUPPEN, RechnungModule()), v_(v) {}

bool CStammGruppenPage::OnInitDialog() {
  // The special list boxes must be in place before Fill looks them up by type.
  for (int id : {1023, 1032}) Replace<CImageListBox>(id, std::make_unique<CImageListBox>())->SetImages(136);
  CBgPropertyPage::OnInitDialog();
  Fill(1023);
  Fill(1032);
  // Without the callback the two edit buttons would do nothing, so they are disabled.
  const bool can_edit = static_cast<bool>(Dialogs().gruppe_edit);
  EnableIf(*this, 1030, can_edit);
  EnableIf(*this, 1031, can_edit);
  return true;
}

void CStammGruppenPage::Fill(int list_id) {
  auto* list = Child<CImageListBox>(list_id);
  if (!list) return;
  const auto& entries = list_id == 1023 ? v_.gruppen : v_.laender;
  // Clear empties the list, so the selection is remembered and set again, which keeps the edited
  // entry selected.
  const int sel = list->Selection();
  list->Clear();
  // Row i is always entry i; Edit relies on this when it uses the selection as an index.
  for (int i = 0; i < GruppenPageValues::kEntries; ++i) list->InsertItem(-1, entries[i].text, entries[i].picture, i);
  list->SetSelection(sel);
}

void CStammGruppenPage::Edit(int list_id) {
  auto* list = Child<CImageListBox>(list_id);
  // A double click reaches this point even while the buttons are disabled, so the callback is
  // tested again.
  if (!list || !Dialogs().gruppe_edit || list->Selection() < 0) return;
  ListEntryValue& e = (list_id == 1023 ? v_.gruppen : v_.laender)[static_cast<std::size_t>(list->Selection())];
  // The callback gets local copies; the entry is replaced only when it returns true.
  std::string text = e.text;
  int picture = e.picture;
  if (!Dialogs().gruppe_edit(this, text, picture)) return;
  e = {text, picture};
  Fill(list_id);
}

bool CStammGruppenPage::OnCommand(int id) {
  if (id == 1030 || id == 1031) {
    // Button 1030 belongs to list 1023 and button 1031 to list 1032.
    Edit(id == 1030 ? 1023 : 1032);
    return true;
  }
  return CBgPropertyPage::OnCommand(id);
}

bool CStammGruppenPage::OnNotify(Notification& n) {
  if (n.code == Notify::kDoubleClicked && (n.id == 1023 || n.id == 1032)) {
    Edit(n.id);
    return true;
  }
  return CBgPropertyPage::OnNotify(n);
}

// Page "Optionen".
CStammOptionPage::CStammOptionPage(OptionPageValues& v) : CBgPropertyPage(IDD_STAMM_OPTION, RechnungModule()), v_(v) {}

bool CStammOptionPage::OnInitDialog() {
  if (auto* combo = Child<ComboBox>(1170))
    for (const char* item : {"Preise sind Nettopreise", "Preise sind Bruttopreise"}) combo->AddItem(item);
  // The stars only show that a password is set; their number says nothing about its length.
  placeholder_ = v_.passwort_gesetzt ? "********" : "";
  return CBgPropertyPage::OnInitDialog();
}

void CStammOptionPage::DoDataExchange(DataExchange& dx) {
  dx.Text(1086, v_.waehrung);
  DDX_Cents(dx, 1009, v_.mwst0, "%");
  DDX_Cents(dx, 1010, v_.mwst1, "%");
  DDX_Cents(dx, 1080, v_.porto, CurrencySuffix());
  dx.Check(1088, v_.portomwst);
  int frist = v_.frist;
  DDX_IntUnit(dx, 1082, frist, SettingsString(IDS_TAGE_EINHEIT));
  v_.frist = frist;
  dx.Text(1083, placeholder_);
  dx.ComboIndex(1170, v_.bruttopreise);
  dx.Text(1081, v_.felder[0]);
  dx.Text(1027, v_.felder[1]);
  dx.Text(1028, v_.felder[2]);
}

bool CStammOptionPage::OnCommand(int id) {
  if (id != 1204) return CBgPropertyPage::OnCommand(id);
  std::string passwort;
  if (Dialogs().passwort_edit && Dialogs().passwort_edit(this, passwort)) {
    // Reads the page first, so that the write-back below does not discard other typed input. It
    // also reads placeholder_, which is why the new placeholder is set after it.
    UpdateData(true);
    v_.neues_passwort = passwort;
    // An empty new password empties the field, otherwise the stars appear.
    placeholder_ = passwort.empty() ? "" : "********";
    UpdateData(false);
  }
  return true;
}

bool CStammOptionPage::OnNotify(Notification& n) {
  if (n.code != Notify::kSelChange || n.id != 1170) return CBgPropertyPage::OnNotify(n);
  // UpdateData overwrites the mode with the combo's new choice, so the old one is saved first and
  // put back. ChangePriceMode then starts from the old state, gets the wanted mode as an argument
  // and can ask the user. The final write shows whatever mode v_ holds afterwards.
  const int old_mode = v_.bruttopreise;
  if (!UpdateData(true)) return true;
  const int new_mode = v_.bruttopreise;
  v_.bruttopreise = old_mode;
  ChangePriceMode(v_, new_mode, Ask);
  UpdateData(false);
  return true;
}

// Page "Drucken".
CStammDruckenPage::CStammDruckenPage(DruckenPageValues& v) : CBgPropertyPage(IDD_STAMM_DRUCKEN, RechnungModule()), v_(v) {}

bool CStammDruckenPage::OnInitDialog() {
  preview_ = Replace<CPapierCtrl>(1230, std::make_unique<CPapierCtrl>());
  preview_->SetBkColor(g_clrPageBk);
  // The preview keeps this pointer, so later loads into bundle_ need only a repaint.
  preview_->SetBriefpapier(&bundle_);
  FillCombo();
  // Item 0 stands for no letterhead, so the stored -1 becomes item 0 and letterhead 2 becomes item
  // 3.
  item_ = v_.briefpapier + 1;
  if (item_ > 0) bundle_.Load(v_.briefpapier);
  CBgPropertyPage::OnInitDialog();
  preview_->SetRaender(v_.rand_links, v_.rand_oben, v_.rand_rechts, v_.rand_unten);
  EnableIf(*this, 1030, item_ >= 1);
  return true;
}

void CStammDruckenPage::FillCombo() {
  auto* combo = Child<ComboBox>(1252);
  if (!combo) return;
  combo->Clear();
  for (const std::string& item : BriefpapierItems()) combo->AddItem(item);
  // Refilling loses the selection; item_ restores it.
  combo->SetSelection(item_);
}

void CStammDruckenPage::DoDataExchange(DataExchange& dx) {
  dx.Int(1102, v_.rand_links);
  dx.Int(1103, v_.rand_rechts);
  dx.Int(1104, v_.rand_oben);
  dx.Int(1105, v_.rand_unten);
  dx.ComboIndex(1252, item_);
  dx.Check(1256, v_.multipapier);
  // Only on saving, so that showing the page does not change the stored number.
  if (dx.Saving()) v_.briefpapier = item_ - 1;
}

void CStammDruckenPage::ChooseLetterhead() {
  if (!UpdateData(true)) return;
  EnableIf(*this, 1030, item_ >= 1);
  if (item_ >= 1) {
    bundle_.Load(item_ - 1);
  } else {
    // Clears what an earlier choice loaded; the preview then gets a null pointer and shows a blank
    // page.
    bundle_.Reset();
  }
  preview_->SetBriefpapier(item_ >= 1 ? &bundle_ : nullptr);
  preview_->Invalidate();
}

bool CStammDruckenPage::OnCommand(int id) {
  if (id != 1030) return CBgPropertyPage::OnCommand(id);
  // Fetches the current margins for the dialog's preview, and stops when no letterhead is chosen.
  if (!UpdateData(true) || item_ < 1) return true;
  if (ShowBriefpapierDlg(bundle_, v_.rand_links, v_.rand_oben, v_.rand_rechts, v_.rand_unten, this)) {
    // The letterhead is stored at once, even when the sheet is cancelled later.
    bundle_.Save(item_ - 1);
    // The letterhead's name can be edited in the dialog, so the combo items are built anew.
    FillCombo();
    preview_->Invalidate();
  }
  return true;
}

bool CStammDruckenPage::OnNotify(Notification& n) {
  if (n.code == Notify::kSelChange && n.id == 1252) {
    ChooseLetterhead();
    return true;
  }
  return CBgPropertyPage::OnNotify(n);
}

// Page "AGB".
CStammRechnungPage::CStammRechnungPage(AgbPageValues& v) : CBgPropertyPage(IDD_STAMM_AGB, RechnungModule()), v_(v) {}

bool CStammRechnungPage::OnInitDialog() {
  CBgPropertyPage::OnInitDialog();
  Fill();
  return true;
}

void CStammRechnungPage::DoDataExchange(DataExchange& dx) { dx.Text(1143, v_.agb); }

void CStammRechnungPage::Fill() {
  auto* list = Child<ListBox>(1023);
  if (!list) return;
  const int sel = list->Selection();
  list->Clear();
  // Only the first endtext_count texts are shown, and row i stays text i for Edit.
  for (int i = 0; i < v_.endtext_count; ++i) list->AddItem(v_.endtexte[static_cast<std::size_t>(i)]);
  list->SetSelection(sel);
}

void CStammRechnungPage::Edit() {
  auto* list = Child<ListBox>(1023);
  // The terms text is read along with the selection check; without a selected row nothing is
  // opened.
  if (!UpdateData(true) || !list || list->Selection() < 0) return;
  if (EditSettingsText<CSchlusstextEditDlg>(v_.endtexte[static_cast<std::size_t>(list->Selection())], this)) Fill();
}

bool CStammRechnungPage::OnCommand(int id) {
  if (id != 1030) return CBgPropertyPage::OnCommand(id);
  Edit();
  return true;
}

bool CStammRechnungPage::OnNotify(Notification& n) {
  if (n.code == Notify::kDoubleClicked && n.id == 1023) {
    Edit();
    return true;
  }
  return CBgPropertyPage::OnNotify(n);
}

// Page "Rechnung".
CStammFelderPage::CStammFelderPage(FelderPageValues& v) : CBgPropertyPage(IDD_STAMM_FELDER, RechnungModule()), v_(v) {}

bool CStammFelderPage::OnInitDialog() {
  if (auto* combo = Child<ComboBox>(1283))
    for (const std::string& item : MwstDruckenItems()) combo->AddItem(item);
  CBgPropertyPage::OnInitDialog();
  // Columns first, then rows, then widths: InsertItem and SetItemText need the columns, and
  // FillListWidth needs the rows.
  SetColumns(*this, 1023, IDS_FELD_SPALTE_FIRST, {170, 180});
  Fill();
  FillListWidth(*this, 1023);
  return true;
}

void CStammFelderPage::DoDataExchange(DataExchange& dx) {
  dx.Check(1265, v_.adresse_rechts);
  dx.Check(1262, v_.land_drucken);
  dx.Check(1263, v_.artnr_drucken);
  dx.Check(1284, v_.rabatt_drucken);
  dx.Check(1264, v_.porto_drucken);
  dx.ComboIndex(1283, v_.mwst_drucken);
  dx.Int(1150, v_.exemplare);
}

void CStammFelderPage::Fill() {
  auto* list = Child<ListView>(1023);
  if (!list) return;
  list->DeleteAllItems();
  for (int n = 0; n < FelderPageValues::kFelder; ++n) {
    // The row number equals the field number, which Edit uses to find the name.
    const int row = list->InsertItem(n, FeldRowLabel(n), n);
    list->SetItemText(row, 1, v_.namen[static_cast<std::size_t>(n)]);
  }
}

void CStammFelderPage::Edit() {
  const int row = SelectedRow(*this, 1023);
  if (row < 0) return;
  std::string& name = v_.namen[static_cast<std::size_t>(row)];
  // Changes just the one cell, so the selection stays without refilling the list.
  if (EditSettingsText<CRechnungFeldEdit>(name, this)) Child<ListView>(1023)->SetItemText(row, 1, name);
}

bool CStammFelderPage::OnCommand(int id) {
  if (id == 1030) {
    Edit();
  } else if (id == 1286) {
    // Refills only when RestoreFeldNamen reports true; it gets Ask for its question.
    if (RestoreFeldNamen(v_, Ask)) Fill();
  } else {
    return CBgPropertyPage::OnCommand(id);
  }
  return true;
}

bool CStammFelderPage::OnNotify(Notification& n) {
  // A double click beside the rows carries a negative item and is passed on to the base class.
  if (n.code == Notify::kItemDoubleClick && n.id == 1023 && n.item >= 0) {
    Edit();
    return true;
  }
  return CBgPropertyPage::OnNotify(n);
}

// Page "PDF".
CStammPdfPage::CStammPdfPage(std::string& text) : CBgPropertyPage(IDD_STAMM_PDF, RechnungModule()), text_(text) {}

bool CStammPdfPage::OnInitDialog() {
  CBgPropertyPage::OnInitDialog();
  // Each button is live only if its callback was supplied.
  EnableIf(*this, 1174, static_cast<bool>(Dialogs().variable_waehlen));
  EnableIf(*this, IDC_STAMM_MAIL_KONTO, static_cast<bool>(Dialogs().mail_konto));
  return true;
}

void CStammPdfPage::DoDataExchange(DataExchange& dx) { dx.Text(1124, text_); }

bool CStammPdfPage::OnCommand(int id) {
  if (id == IDC_STAMM_MAIL_KONTO) {
    if (Dialogs().mail_konto) Dialogs().mail_konto(this);
    return true;
  }
  if (id != 1174) return CBgPropertyPage::OnCommand(id);
  if (!Dialogs().variable_waehlen) return true;
  const std::string variable = Dialogs().variable_waehlen(this);
  // An empty result means that no variable was chosen, so the clipboard is left alone.
  if (variable.empty()) return true;
  // Changes only the edit field; text_ follows with the next UpdateData(true).
  ui::PasteThroughClipboard(Child<Edit>(1124), variable);
  return true;
}

// Page "Mahnungen".
CStammMahnungPage::CStammMahnungPage(MahnungPageValues& v) : CBgPropertyPage(IDD_STAMM_MAHNUNG, RechnungModule()), v_(v) {}

bool CStammMahnungPage::OnInitDialog() {
  CBgPropertyPage::OnInitDialog();
  SetColumns(*this, 1023, IDS_MAHN_SPALTE_FIRST, {150, 80, 80, 60});
  Fill();
  FillListWidth(*this, 1023);
  EnableIf(*this, 1030, static_cast<bool>(Dialogs().mahn_edit));
  return true;
}

void CStammMahnungPage::Fill() {
  auto* list = Child<ListView>(1023);
  if (!list) return;
  list->DeleteAllItems();
  for (int n = 0; n < 5; ++n) {
    // MahnRow supplies the four cells of a level: the first creates the row, the loop fills the
    // other three.
    const auto cells = MahnRow(n, v_.stufen[static_cast<std::size_t>(n)]);
    const int row = list->InsertItem(n, cells[0], n);
    for (int c = 1; c < 4; ++c) list->SetItemText(row, c, cells[static_cast<std::size_t>(c)]);
  }
}

void CStammMahnungPage::Edit() {
  const int row = SelectedRow(*this, 1023);
  if (row < 0 || !Dialogs().mahn_edit) return;
  // The callback works directly on the stored level; a true result means the row has to be shown
  // again.
  if (Dialogs().mahn_edit(this, row, v_.stufen[static_cast<std::size_t>(row)])) Fill();
}

bool CStammMahnungPage::OnCommand(int id) {
  if (id != 1030) return CBgPropertyPage::OnCommand(id);
  Edit();
  return true;
}

bool CStammMahnungPage::OnNotify(Notification& n) {
  if (n.code == Notify::kItemDoubleClick && n.id == 1023 && n.item >= 0) {
    Edit();
    return true;
  }
  return CBgPropertyPage::OnNotify(n);
}

// Page "Bank".
CStammBankPage::CStammBankPage(BankPageValues& v)
    : CBgPropertyPage(IDD_STAMM_BANK, RechnungModule()), v_(v), last_blz_(v.blz) {}

void CStammBankPage::DoDataExchange(DataExchange& dx) {
  dx.Text(1033, v_.blz);
  dx.Text(1034, v_.bank);
  dx.Text(1193, v_.kto);
  dx.Text(1036, v_.inhaber);
  dx.Text(1081, v_.benutzer);
  dx.Text(1027, v_.kunden_id);
  dx.Text(1028, v_.url);
}

bool CStammBankPage::OnNotify(Notification& n) {
  if (n.code != Notify::kEditLeft || n.id != 1033) return CBgPropertyPage::OnNotify(n);
  if (!UpdateData(true)) return true;
  // LookUpOwnBank gets the last bank code as well as the current values. When it returns true the
  // fields are rewritten, and the focus moves on to the account number.
  if (LookUpOwnBank(v_, last_blz_, Dialogs().bank_look_up)) {
    UpdateData(false);
    if (Window* kto = FindChild(1193)) kto->SetFocus();
  }
  return true;
}

bool CStammBankPage::OnKillActive() {
  // Cancelling must work even with invalid entries, so the checks are skipped.
  if (CancelPressed()) return true;
  if (!UpdateData(true)) return false;
  const PageCheck check = CheckBankPage(v_);
  // Shows the values as CheckBankPage left them, before any message appears.
  UpdateData(false);
  if (check.message == 0) return true;
  // A message number of 0 means the page passed. Otherwise the user sees the text, the focus goes
  // to the field concerned, and the false result keeps the page active.
  Ask(SettingsString(check.message), plat::kMbOk | plat::kMbIconWarning);
  if (Window* w = FindChild(check.focus)) w->SetFocus();
  return false;
}
