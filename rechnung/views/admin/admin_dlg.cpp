// The administration view: commands of menu 194 on the record list.
#include "views/admin/admin_dlg.h"

#include "ui/list_ctrl_ex.h"
#include "views/admin/admin_edit_dlg.h"

// Shows the rows of the model's chosen table in a list and passes menu commands on to the model.
// ShowRows rebuilds the list from the model, and each item carries its row's slot, which
// SelectedSlots reads back, so commands address records by slot and not by list position. Commands
// that act on the model end in ShowRows to keep both in step.
CAdminDlg::CAdminDlg(plat::ui::Window& frame) : CBgViewDlg(IDD_ADMIN, IDR_ADMIN_MENU, 128, frame) {}

bool CAdminDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  list_ = ui::SubclassListCtrl<CListCtrlEx>(*this, IDC_ADMIN_LIST);
  if (list_) list_->LoadImageList(136, 24);
  return true;
}

void CAdminDlg::ShowRows() {
  if (!list_) return;
  list_->DeleteAllItems();
  const auto& columns = model_.Columns();
  list_->SetColumnCount(static_cast<int>(columns.size()));
  // Columns start at width 0 and are fitted once the rows are in.
  for (std::size_t c = 0; c < columns.size(); ++c)
    list_->SetColumn(static_cast<int>(c), columns[c], plat::ui::ColumnAlign::kLeft, 0);
  for (const AdminRow& row : model_.Rows()) {
    const int item = list_->InsertItem(row.cells.empty() ? "" : row.cells[0], row.slot);
    list_->SetItemImage(item, row.image);
    for (std::size_t c = 1; c < row.cells.size(); ++c) list_->SetItemTextImage(item, static_cast<int>(c), row.cells[c], -1);
  }
  list_->FitColumnsToContent(-1);
}

std::vector<int> CAdminDlg::SelectedSlots() const {
  std::vector<int> slots;
  if (!list_) return slots;
  for (int i = list_->NextSelected(-1); i >= 0; i = list_->NextSelected(i))
    slots.push_back(static_cast<int>(list_->ItemParam(i)));
  return slots;
}

void CAdminDlg::EditSelected() {
  const std::vector<int> slots = SelectedSlots();
  if (slots.empty()) return;
  // Only the first selected row is edited; a null field list ends the command without a dialog.
  CFieldList* fields = model_.BeginEdit(slots.front());
  if (!fields) return;
  // The dialog gets the model's own field list, and SaveEdit runs only when it ends with 1.
  if (CAdminEditDlg(*fields, true, this).DoModal() == 1) model_.SaveEdit();
  ShowRows();
}

// OnViewCommand takes an id it does not name for a table choice, so a command added here needs its
// own case there.
bool CAdminDlg::HasViewCommand(int id) {
  switch (id) {
    case ID_ADMIN_KUNDEN: case ID_ADMIN_EINZUG: case ID_ADMIN_ZAHLUNG: case ID_ADMIN_ARTIKEL:
    case ID_ADMIN_RECHNUNGEN: case ID_ADMIN_LAGER: case ID_ADMIN_BEARBEITEN: case ID_ADMIN_WIEDERHERSTELLEN:
    case ID_ADMIN_OPTIMIEREN: case ID_ADMIN_IMPORT: return true;
    default: return false;
  }
}

void CAdminDlg::OnViewCommand(int id) {
  switch (id) {
    // Returns at once because EditSelected redraws the list itself.
    case ID_ADMIN_BEARBEITEN: EditSelected(); return;
    case ID_ADMIN_WIEDERHERSTELLEN: model_.PutBackIntoUse(SelectedSlots()); break;
    case ID_ADMIN_OPTIMIEREN: model_.Reorganize(); break;
    case ID_ADMIN_IMPORT: model_.DeveloperImport(AdminImportFolder()); break;
    default: model_.ChooseTable(id); break;  // the six tables
  }
  ShowRows();
}

bool CAdminDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  if (id != ID_ADMIN_BEARBEITEN && id != ID_ADMIN_WIEDERHERSTELLEN) return false;
  state.enabled = list_ && list_->NextSelected(-1) >= 0;
  return true;
}

bool CAdminDlg::OnViewNotify(plat::ui::Notification& n) {
  if (n.id == IDC_ADMIN_LIST && n.code == plat::ui::Notify::kItemDoubleClick) {
    EditSelected();
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
