// The dunning view's widgets: list and sum row bound to the model; commands
// and their states go to the model.
#include "views/mahnung/mahnung_dlg.h"

#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"
#include "platform/ui/controls.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "views/mahnung/mahnung_ids.h"
#include "views/view_theme.h"

CMahnungDlg::CMahnungDlg(plat::ui::Window& frame, MahnungViewPorts ports)
    : CListViewDlg(IDD_MAHNUNGEN, IDR_MAHNUNGEN, IDR_MAHNUNGEN, frame, std::move(ports)) {
  g_clrViewPanel = 0xF7DFD6;  // RGB(214,223,247)
}

bool CMahnungDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(ID_MA_AUSGABE_DROPDOWN, IDR_MAHNUNGEN_AUSGABE);
  footer_ = ui::SubclassDlgItem(*this, IDC_MA_SUMME, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_MA_LISTE);
  if (list_) {
    list_->SetFooterBar(footer_);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
    views::BindColumns(*list_, model_.List(),
                       {"00.00.0000 X", "000000/00", "a", "0000000.00 EUR", "0000.00 EUR", "Zahlungserinnerung XXX",
                        "0000 TAG(E)", "00.00.0000 XXX"},
                       2);
    list_->SetContextMenu(IDR_MAHNUNGEN_KONTEXT, this);
  }
  return true;
}

// Reading every open document takes a while in a large folder: the view
// stands at its full size in the frame first and fills with the progress bar
// running.
void CMahnungDlg::OnViewActivated() {
  model_.Refresh();
  Show();
}

void CMahnungDlg::Show() {
  if (list_) views::ShowRows(*list_, model_.List());
}

bool CMahnungDlg::Run(int id) {
  const std::vector<int> rows = SelectedRows();
  const int row = rows.empty() ? -1 : rows.front();
  switch (id) {
    case ID_MA_BEARBEITEN: return model_.Bearbeiten(row, this);
    case ID_MA_LOESCHEN: return model_.Loeschen(rows);
    case ID_MA_BEZAHLEN: return model_.Bezahlen(row, this);
    case ID_MA_NOCHMAL: model_.NochmalDrucken(row); return false;
    case ID_MA_NAECHSTE: return model_.NaechsteMahnung(row);
    case ID_MA_ALLE: model_.AlleMahnungen(); return true;
    case ID_MA_KUNDE: model_.KundeAnzeigen(row); return false;
    default: break;
  }
  if (const auto kind = views::ListOutputOf(id)) model_.Ausgabe(*kind);
  return false;
}

bool CMahnungDlg::HasViewCommand(int id) {
  return id == ID_MA_BEARBEITEN || id == ID_MA_LOESCHEN || id == ID_MA_BEZAHLEN || id == ID_MA_NOCHMAL ||
         id == ID_MA_NAECHSTE || id == ID_MA_ALLE || id == ID_MA_KUNDE || views::ListOutputOf(id);
}

void CMahnungDlg::OnViewCommand(int id) {
  // ID_MA_KUNDE may replace this view; nothing of it is touched afterwards.
  if (Run(id)) Show();
}

bool CMahnungDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  switch (id) {
    case ID_MA_BEARBEITEN:
    case ID_MA_LOESCHEN:
    case ID_MA_BEZAHLEN:
    case ID_MA_NAECHSTE:
    case ID_MA_KUNDE: state.enabled = !SelectedRows().empty(); return true;
    default: return false;
  }
}

bool CMahnungDlg::OnViewNotify(plat::ui::Notification& n) {
  if (FollowHeadingSort(n)) return true;
  if (n.id == IDC_MA_LISTE && n.code == plat::ui::Notify::kItemDoubleClick && n.item >= 0) {
    OnViewCommand(ID_MA_BEARBEITEN);
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
