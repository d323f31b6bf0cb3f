// The payments-and-dunning sheet's pages: list and buttons of the payments,
// the dunning level, fee and dates.
#include "dialogs/zahlungen/zahlungen_sheet_dlg.h"

#include "core/money.h"
#include "dialogs/zahlungen/zahlungen_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "ui/bg_sheet.h"
#include "ui/list_ctrl_ex.h"
#include "ui/markup_list_ctrl.h"
#include "ui/value_exchange.h"
#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"

namespace {

// Shows the sheet's model on two pages and turns user actions into calls on it. On the payments
// page a button or double click goes to the list model, and the rows are shown again when the call
// reports a change. On the dunning page the fields are exchanged directly with the sheet's dunning
// copy. List positions pass through the views helpers, which relate them to model rows.
enum : int {
  IDD_ZAHLUNG_LIST = 169,
  IDD_MAHNUNG_PAGE = 176,
  IDS_ZAHLUNGEN = 170,
  IDC_ZL_LIST = 1023,
  IDC_ZL_FOOTER = 1024,
  IDC_ZL_BEARBEITEN = 1030,
  IDC_ZL_NEU = 1051,
  IDC_ZL_LOESCHEN = 1053,
  IDC_ZL_DRUCKEN = 1129,
  IDC_ZL_STORNIEREN = 1130,
  IDC_MP_MAHNGEB = 1156,
  IDC_MP_DATUM0 = 1157,
  IDC_MP_STUFE = 1162,
};

}  // namespace

int RunZahlungenSheet(CZahlungenSheet& sheet, plat::ui::Window* parent, int start_page) {
  CZahlungListPage zahlungen(sheet);  // the pages outlive the sheet's window
  CMahnungPage mahnung(sheet.mahnung);
  CBgPropertySheet dlg(IDS_ZAHLUNGEN, parent, start_page, RechnungModule());
  // The order of these calls fixes the page numbers used by start_page: 0 for payments, 1 for
  // dunning.
  dlg.AddPage(&zahlungen);
  dlg.AddPage(&mahnung);
  return dlg.DoModal() == 1 ? 1 : 0;
}

CZahlungListPage::CZahlungListPage(CZahlungenSheet& sheet)
    : CBgPropertyPage(IDD_ZAHLUNG_LIST, RechnungModule()), sheet_(sheet) {}

bool CZahlungListPage::OnInitDialog() {
  const bool result = CBgPropertyPage::OnInitDialog();
  // The footer comes first because the list is then given a pointer to it.
  footer_ = ui::SubclassDlgItem(*this, IDC_ZL_FOOTER, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_ZL_LIST);
  if (list_) {
    list_->SetFooterBar(footer_);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
    views::BindColumns(*list_, sheet_.zahlungen.List(), {"00.00.0000", "a", "Überweisung", "0000000.00"}, 1);
  }
  ShowRows();
  return result;
}

void CZahlungListPage::ShowRows() {
  if (list_) views::ShowRows(*list_, sheet_.zahlungen.List());
  UpdateButtons();
}

// Gives the first selected row, or -1 without a list or a selection. The model refuses -1 when
// loading the payment, so OnCommand can pass the result on unchecked.
int CZahlungListPage::Selected() const {
  if (!list_) return -1;
  const std::vector<int> rows = views::SelectedRows(*list_, sheet_.zahlungen.List());
  return rows.empty() ? -1 : rows.front();
}

void CZahlungListPage::UpdateButtons() {
  const bool selected = Selected() >= 0;
  for (int id : {IDC_ZL_BEARBEITEN, IDC_ZL_LOESCHEN, IDC_ZL_STORNIEREN})
    if (plat::ui::Window* w = FindChild(id)) w->Enable(selected);
}

bool CZahlungListPage::OnCommand(int id) {
  CZahlungListe& z = sheet_.zahlungen;
  const int row = Selected();
  bool changed = false;
  switch (id) {
    case IDC_ZL_NEU: changed = z.Neu(this); break;
    case IDC_ZL_BEARBEITEN: changed = z.Bearbeiten(row, this); break;
    case IDC_ZL_LOESCHEN: changed = z.Loeschen(row); break;
    case IDC_ZL_STORNIEREN: changed = z.Stornieren(row); break;
    case IDC_ZL_DRUCKEN:
      if (list_) list_->Print(z.DruckTitel(), 0, 10, 0, 0, 0, 0);
      return true;
    default: return CBgPropertyPage::OnCommand(id);
  }
  if (changed) ShowRows();
  return true;
}

bool CZahlungListPage::OnNotify(plat::ui::Notification& n) {
  if (const auto order = views::HeadingSortOrder(n, list_)) {
    // The model takes over the displayed order, so that rows are addressed in the order the user
    // sees.
    sheet_.zahlungen.FollowOrder(*order);
    return true;
  }
  if (n.id == IDC_ZL_LIST && n.code == plat::ui::Notify::kItemDoubleClick && list_) {
    // A double click works like the edit button, but on the clicked item instead of the selection.
    if (sheet_.zahlungen.Bearbeiten(views::ModelRow(*list_, sheet_.zahlungen.List(), n.item), this)) ShowRows();
    return true;
  }
  return CBgPropertyPage::OnNotify(n);
}

bool CZahlungListPage::OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) {
  if (msg == plat::ui::kMsgListSelChange) {
    UpdateButtons();
    return true;
  }
  return CBgPropertyPage::OnMessage(msg, wparam, lparam, result);
}

CMahnungPage::CMahnungPage(CMahnungWerte& werte)
    : CBgPropertyPage(IDD_MAHNUNG_PAGE, RechnungModule()), werte_(werte) {}

bool CMahnungPage::OnInitDialog() {
  // The entries go in before the base initialisation, so the positions exist if an exchange
  // happens there.
  if (auto* stufen = Child<plat::ui::ComboBox>(IDC_MP_STUFE))
    for (const char* s : {"Nicht angemahnt", "Zahlungserinnerung", "1.Mahnung", "2.Mahnung", "3.Mahnung", "4.Mahnung"})
      stufen->AddItem(s);
  const bool result = CBgPropertyPage::OnInitDialog();
  UpdateEnabling();
  return result;
}

void CMahnungPage::DoDataExchange(plat::ui::DataExchange& dx) {
  // Position 0, "Nicht angemahnt", stands for level -1, so position 2, "1.Mahnung", is level 1.
  int index = werte_.stufe + 1;
  dx.ComboIndex(IDC_MP_STUFE, index);
  // A negative index means no selection, and the level then stays as it was.
  if (dx.Saving() && index >= 0) werte_.stufe = index - 1;
  DDX_Amount(dx, IDC_MP_MAHNGEB, werte_.mahngeb, CurrencySuffix());
  // The date controls need consecutive ids in level order: 1157 to 1161, right below the level
  // combo at 1162.
  for (int n = 0; n < CMahnungWerte::kStufen; ++n) DDX_DateText(dx, IDC_MP_DATUM0 + n, werte_.daten[static_cast<std::size_t>(n)]);
}

void CMahnungPage::UpdateEnabling() {
  // At level 1 the dates 0 and 1 are enabled and 2 to 4 disabled; at level -1 all five are
  // disabled.
  for (int n = 0; n < CMahnungWerte::kStufen; ++n)
    if (plat::ui::Window* w = FindChild(IDC_MP_DATUM0 + n)) w->Enable(werte_.DatumAktiv(n));
}

bool CMahnungPage::OnNotify(plat::ui::Notification& n) {
  const bool stufe = n.id == IDC_MP_STUFE && n.code == plat::ui::Notify::kSelChange;
  // Leaving a field by pressing Cancel starts no exchange, so an unfinished entry is not checked
  // on the way out.
  const bool left = n.code == plat::ui::Notify::kEditLeft && !CancelPressed() &&
                    (n.id == IDC_MP_MAHNGEB || (n.id >= IDC_MP_DATUM0 && n.id < IDC_MP_DATUM0 + CMahnungWerte::kStufen));
  if (!stufe && !left) return CBgPropertyPage::OnNotify(n);
  // Writing the values back shows them as the model understood them. If reading fails, the typed
  // text stays for correction.
  if (UpdateData(true)) UpdateData(false);
  UpdateEnabling();
  return true;
}
