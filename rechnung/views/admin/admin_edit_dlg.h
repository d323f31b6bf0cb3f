// The administration editors: CAdminEditDlg (template 208) lists the fields of
// one record as name and value, a group opens a nested editor on its fields;
// CAdminItemDlg (209) changes one value. The slot number is shown read-only.
#pragma once

#include <string>

#include "ui/bg_dialog.h"

class CFieldList;
class CListCtrlEx;

enum AdminEditId : int {
  IDD_ADMIN_EDIT = 208,
  IDD_ADMIN_ITEM = 209,
  IDC_ADMIN_EDIT_LIST = 1023,
  IDC_ADMIN_ITEM_NAME = 1008,
  IDC_ADMIN_ITEM_VALUE = 1268,
};

class CAdminEditDlg : public CBgDlg {
 public:
  // top_level: the record's own fields (not a group's).
  CAdminEditDlg(CFieldList& fields, bool top_level, plat::ui::Window* parent);
  CListCtrlEx* List() const { return list_; }
  // What a double click on the row does: a nested editor or the value dialog.
  void EditRow(int row);

 protected:
  bool OnInitDialog() override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  CFieldList& fields_;
  bool top_level_;
  CListCtrlEx* list_ = nullptr;
};

class CAdminItemDlg : public CBgDlg {
 public:
  CAdminItemDlg(std::string name, std::string value, bool editable, plat::ui::Window* parent);
  const std::string& Value() const { return value_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  std::string name_;
  std::string value_;
  bool editable_;
};
