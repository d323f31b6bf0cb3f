// The record editor and the value dialog of the administration view.
#include "views/admin/admin_edit_dlg.h"

#include "core/field_list.h"
#include "platform/ui/controls.h"
#include "res/rechnung_module.h"
#include "ui/list_ctrl_ex.h"
#include "views/admin/admin_model.h"

// Edits a record's fields as text, directly in the caller's field list, which must outlive the
// dialog. The list dialog shows one row per field and keeps the field's index as the row's item
// parameter. A double click leads through EditRow to a nested list dialog for a group or to the
// value dialog for a plain field. Accepted texts reach only the field list; CAdminModel::SaveEdit
// later parses such a list back into the record.
CAdminEditDlg::CAdminEditDlg(CFieldList& fields, bool top_level, plat::ui::Window* parent)
    : CBgDlg(IDD_ADMIN_EDIT, parent, RechnungModule()), fields_(fields), top_level_(top_level) {}

bool CAdminEditDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  list_ = ui::SubclassListCtrl<CListCtrlEx>(*this, IDC_ADMIN_EDIT_LIST);
  if (!list_) return true;
  list_->SetColumnCount(2);
  list_->SetColumn(0, "Name", plat::ui::ColumnAlign::kLeft, 0);
  list_->SetColumn(1, "Wert", plat::ui::ColumnAlign::kLeft, 0);
  for (int i = 0; i < fields_.GetCount(); ++i) {
    const int row = list_->InsertItem(fields_.GetName(i), i);
    list_->SetItemTextImage(row, 1, fields_.GetValue(i), -1);
  }
  list_->FitColumnsToContent(-1);
  return true;
}

void CAdminEditDlg::EditRow(int row) {
  if (!list_ || row < 0 || row >= list_->ItemCount()) return;
  const int i = static_cast<int>(list_->ItemParam(row));
  CFieldNode* node = fields_.GetNode(i);
  if (!node) return;
  if (node->kind == CFieldNode::kGroup && node->children) {
    // The nested editor writes straight into the group's own field list, so nothing is copied back
    // here. It passes false for top_level, which leaves a field named "Dnr" inside a group
    // editable.
    CAdminEditDlg(*node->children, false, this).DoModal();
    return;
  }
  const bool editable = IsAdminFieldEditable(fields_, i, top_level_);
  CAdminItemDlg item(node->name, node->value, editable, this);
  // 1 is the id of the OK button. A read-only field still opens the dialog, but its text is never
  // stored.
  if (item.DoModal() != 1 || !editable) return;
  fields_.SetValue(i, item.Value());
  list_->SetItemTextImage(row, 1, item.Value(), -1);
}

bool CAdminEditDlg::OnNotify(plat::ui::Notification& n) {
  if (n.id == IDC_ADMIN_EDIT_LIST && n.code == plat::ui::Notify::kItemDoubleClick) {
    EditRow(n.item);
    return true;
  }
  return CBgDlg::OnNotify(n);
}

CAdminItemDlg::CAdminItemDlg(std::string name, std::string value, bool editable, plat::ui::Window* parent)
    : CBgDlg(IDD_ADMIN_ITEM, parent, RechnungModule()),
      name_(std::move(name)),
      value_(std::move(value)),
      editable_(editable) {}

bool CAdminItemDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  UpdateData(false);
  // Typing goes to the value; the field name above it is only shown.
  auto* value = Child<plat::ui::Edit>(IDC_ADMIN_ITEM_VALUE);
  if (!value) return true;
  value->SetReadOnly(!editable_);
  value->SetFocus();
  // By the Win32 dialog convention, false keeps the focus just set on the value.
  return false;
}

void CAdminItemDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  dx.Text(IDC_ADMIN_ITEM_NAME, name_);
  dx.Text(IDC_ADMIN_ITEM_VALUE, value_);
}
