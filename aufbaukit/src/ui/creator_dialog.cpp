// The package builder's main dialog.
#include "ui/creator_dialog.h"

#include "platform/ui/app.h"
#include "res/aufbaukit_module.h"
#include "ui/info_pages.h"
#include "ui/list_ctrl_ex.h"

namespace pui = plat::ui;

// Shows the package descriptions in a three-column list and turns the buttons into calls on the
// model, then brings the list line concerned up to date. The model owns the records; the list
// holds only their texts and slots. The dialog hands itself to the model as its editor, so
// EditSetupInfo just passes the record on to the sheet. At start the model has to be filled before
// the list, which is built from its rows.
CSetupCreatorDlg::CSetupCreatorDlg(pui::Window* parent)
    : Dialog(AufbaukitModule(), IDD_SETUPCREATOR, parent), model_(*this) {}

bool CSetupCreatorDlg::OnInitDialog() {
  const bool result = Dialog::OnInitDialog();
  // The program icon stands for this dialog and the boxes it opens.
  pui::SetApplicationIcon(AufbaukitModule().LoadIcon(IDR_MAINFRAME));
  list_ = ui::SubclassListCtrl<CListCtrlEx>(*this, IDC_LIST);
  if (list_) {
    list_->LoadImageList(IDB_LISTIMAGES, 8);
    list_->SetColumnCount(3);
    const int sort_types[] = {0, 1, 2};
    for (int c = 0; c < 3; ++c)
      list_->SetColumn(c, AufbaukitModule().LoadString(512 + c), pui::ColumnAlign::kLeft, sort_types[c]);
  }
  model_.FillList();
  FillList();
  if (list_) list_->FitColumnsToContent(-1);
  return result;
}

void CSetupCreatorDlg::FillRow(int row) {
  if (!list_) return;
  const CreatorRow& r = model_.Rows()[static_cast<std::size_t>(row)];
  // The slot ties a list line to its record, whatever the sort order. A slot that is not listed
  // yet gets a new line, so this one method serves both New and Edit.
  int item = list_->FindItemByData(r.slot);
  if (item < 0) item = list_->InsertItem(r.name, r.slot);
  list_->SetItemText(item, 0, r.name);
  list_->SetItemImage(item, 2);
  list_->SetItemText(item, 1, r.version);
  list_->SetItemText(item, 2, r.built);
}

void CSetupCreatorDlg::FillList() {
  if (!list_) return;
  list_->DeleteAllItems();
  for (int row = 0; row < static_cast<int>(model_.Rows().size()); ++row) FillRow(row);
}

// The list may be sorted by a heading click: the row is found by its slot.
int CSetupCreatorDlg::SelectedRow() const {
  const int item = list_ ? list_->NextSelected(-1) : -1;
  return item < 0 ? -1 : model_.FindSlot(static_cast<int>(list_->ItemParam(item)));
}

// The leading :: is needed: the member of the same name hides the free function.
bool CSetupCreatorDlg::EditSetupInfo(CSetupInfo& info) { return ::EditSetupInfo(info, this); }

pui::Menu CSetupCreatorDlg::ContextMenu() const {
  pui::Menu menu;
  const std::string item = AufbaukitModule().LoadString(IDS_ABOUTBOX);
  if (!item.empty()) menu.AddItem(item, IDM_ABOUTBOX);
  return menu;
}

bool CSetupCreatorDlg::OnContextMenu(pui::Point screen) {
  const pui::Menu menu = ContextMenu();
  if (menu.Count() == 0) return false;
  menu.TrackPopup(screen, *this);
  return true;
}

bool CSetupCreatorDlg::HasCommand(int id) { return (id >= 1001 && id <= 1004) || id == IDM_ABOUTBOX || Dialog::HasCommand(id); }

bool CSetupCreatorDlg::OnCommand(int id) {
  switch (id) {
    case IDM_ABOUTBOX: pui::Dialog(AufbaukitModule(), IDD_ABOUTBOX, this).DoModal(); return true;
    case 1001: {
      const int row = model_.New();
      if (row >= 0) FillRow(row);
      return true;
    }
    case 1002: {
      const int row = SelectedRow();
      // With nothing selected the model still gets the call, with -1; only the refresh of the line
      // is left out.
      model_.Edit(row);
      if (row >= 0) FillRow(row);
      return true;
    }
    case 1003: {
      // Row count and slot are taken before Delete, because afterwards the row number may belong
      // to another record. The list line goes only if the count shows that the model really
      // removed something.
      const std::size_t before = model_.Rows().size();
      const int row = SelectedRow();
      const int slot = row < 0 ? -1 : model_.Rows()[static_cast<std::size_t>(row)].slot;
      model_.Delete(row);
      if (model_.Rows().size() != before && list_) list_->DeleteItem(list_->FindItemByData(slot));
      return true;
    }
    case 1004: model_.Build(SelectedRow(), LoadPackageSettings()); return true;
    default: return Dialog::OnCommand(id);
  }
}

bool CSetupCreatorDlg::OnNotify(pui::Notification& n) {
  if (n.id == IDC_LIST && n.code == pui::Notify::kItemDoubleClick) return OnCommand(1002);
  return Dialog::OnNotify(n);
}
