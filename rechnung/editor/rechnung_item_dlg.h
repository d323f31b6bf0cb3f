// The article line dialog (template 149) and the text line dialog (165): the
// fields of one document line bound to their values.
#pragma once

#include <string>

#include "ui/bg_dialog.h"

class CRechnungItemModel;

class CRechnungItemDlg : public CBgDlg {
 public:
  CRechnungItemDlg(CRechnungItemModel& model, plat::ui::Window* parent);
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  CRechnungItemModel& model_;
};

class CTextzeileDlg : public CBgDlg {
 public:
  CTextzeileDlg(std::string& text, plat::ui::Window* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  std::string& text_;
};
