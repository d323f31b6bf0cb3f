// The account manager dialog.
#include "manager/konten_dlg.h"

#include "accounts/konto.h"
#include "dialogs/umsatz_dlg.h"
#include "platform/ui/app.h"
#include "res/kontowerk_module.h"
#include "ui/list_ctrl_ex.h"

// Binds the list and buttons to the model through callbacks: a command goes to the model, which
// changes its rows and calls back into ShowRow, ShowRows or ShowButtons to repaint. The list, the
// model and the commands meet in the account's Nummer, kept as item data, because item positions
// and row indexes can differ after sorting. A refresh reports its end by a posted message, which
// OnMessage hands to OnRefreshEnd. OnOK and OnCancel close nothing while a refresh runs.
CKontenDlg::CKontenDlg(plat::ui::Window* parent)
    : CBgDlg(IDD_KONTEN, parent, KontowerkModule()), model_(MakePorts()) {}

// Runs while model_ is still being constructed, so the lambdas may capture this but must not be
// called before the constructor is done.
CKontenModel::Ports CKontenDlg::MakePorts() {
  CKontenModel::Ports p;
  p.konto = DefaultKontoPorts(this);
  p.konto.transport = InstalledKontoPorts().transport;
  p.on_ui = plat::ui::RunOnUiThread;
  // Posted, not called: post_end runs on the worker, and a direct OnRefreshEnd there would make
  // the thread join itself.
  p.post_end = [this] { plat::ui::PostMessageTo(*this, kMsgRefreshEnd, 0, 0); };
  p.row_changed = [this](int row) { ShowRow(row); };
  p.rows_reset = [this] { ShowRows(); };
  p.buttons_changed = [this] { ShowButtons(); };
  p.close = [this] { EndDialog(1); };
  p.show_statements = [this](const CKonto& konto) { ShowStatements(konto); };
  return p;
}

bool CKontenDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  list_ = ui::SubclassListCtrl<CListCtrlEx>(*this, IDC_KONTEN_LIST);
  if (list_) {
    list_->SetColumnCount(4);
    for (int c = 0; c < 4; ++c)
      list_->SetColumn(c, KontowerkString(1024 + c), c == 3 ? plat::ui::ColumnAlign::kRight : plat::ui::ColumnAlign::kLeft,
                       0);
    list_->LoadImageList(IDB_KONTEN_IMAGES, 4);
  }
  // The list must be bound first, since Fill calls back into ShowRows, which does nothing without
  // one.
  model_.Fill();
  if (model_.AutoAktualisieren) plat::ui::PostCommand(*this, IDC_ALLE_AKTUALISIEREN);
  return result;
}

void CKontenDlg::ShowRow(int row) {
  if (!list_ || row < 0 || row >= static_cast<int>(model_.rows.size())) return;
  // The list may be sorted by a column: its item is found by the account's Nummer.
  const KontoRow& r = model_.rows[row];
  const int item = list_->FindItemByData(r.nummer);
  if (item < 0) return;
  for (int c = 0; c < 4; ++c) list_->SetItemText(item, c, r.cells[c]);
  list_->SetItemImage(item, r.image);
}

void CKontenDlg::ShowRows() {
  if (!list_) return;
  list_->DeleteAllItems();
  for (std::size_t i = 0; i < model_.rows.size(); ++i) {
    // The item must carry nummer before ShowRow runs, because ShowRow finds it by that value.
    list_->InsertItem(model_.rows[i].cells[0], model_.rows[i].nummer);
    ShowRow(static_cast<int>(i));
  }
  list_->FitColumnsToContent(0);
}

void CKontenDlg::ShowButtons() {
  constexpr int kButtons[] = {1, IDC_KONTO_NEU, IDC_KONTO_AENDERN, IDC_KONTO_LOESCHEN, IDC_KONTO_UMSAETZE,
                              IDC_KONTO_SYNC, IDC_ALLE_AKTUALISIEREN};
  for (int id : kButtons)
    if (plat::ui::Window* w = FindChild(id)) w->Enable(model_.IsEnabled(id));
  if (plat::ui::Window* w = FindChild(IDC_ALLE_AKTUALISIEREN)) w->SetText(model_.RefreshCaption());
}

void CKontenDlg::ShowStatements(const CKonto& konto) {
  CUmsatzDlg dlg(this);
  dlg.model.Name = konto.Name;
  dlg.model.Blz = konto.Blz;
  dlg.model.Kontonummer = konto.Kontonummer;
  dlg.model.Bis = CDatum::Today();
  dlg.model.Von = dlg.model.Bis;
  // Opens on the last two weeks: with today the 20th, Von is the 6th and Bis the 20th.
  dlg.model.Von.AddDays(-14);
  dlg.DoModal();
}

bool CKontenDlg::OnCommand(int id) {
  if (model_.Command(id, this)) return true;
  return CBgDlg::OnCommand(id);
}

bool CKontenDlg::OnNotify(plat::ui::Notification& n) {
  if (n.id == IDC_KONTEN_LIST && n.code == plat::ui::Notify::kItemDoubleClick) {
    // Takes the path of the button, so the model's enabled check applies; the account changed is
    // the selected one, not n.item.
    if (n.item >= 0) OnCommand(IDC_KONTO_AENDERN);
    return true;
  }
  return CBgDlg::OnNotify(n);
}

bool CKontenDlg::OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) {
  if (msg == kMsgRefreshEnd) {
    model_.OnRefreshEnd();
    return true;
  }
  if (msg == plat::ui::kMsgListSelChange && list_) {
    int cursor = -1;
    const int item = list_->FindNextSelected(&cursor);
    // Cleared before the search, so that an empty selection or an unknown Nummer leaves -1 and the
    // account buttons go off.
    model_.selected = -1;
    for (std::size_t i = 0; item >= 0 && i < model_.rows.size(); ++i)
      if (model_.rows[i].nummer == list_->ItemParam(item)) model_.selected = static_cast<int>(i);
    ShowButtons();
    return true;
  }
  return CBgDlg::OnMessage(msg, wparam, lparam, result);
}

void CKontenDlg::OnOK() {
  if (model_.CanClose()) CBgDlg::OnOK();
}

void CKontenDlg::OnCancel() {
  if (model_.CanClose()) CBgDlg::OnCancel();
}
