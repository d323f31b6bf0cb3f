// The dunning-level dialog (173) and the variables dialog (183): the widgets
// bind to CMahnEditModel and to the list of text variables.
#pragma once

#include <string>

#include "ui/bg_dialog.h"
#include "views/mahnung/mahn_edit_model.h"

// Edits one level in the dialog; true after OK with the five values in m,
// false after cancel with m untouched.
bool EditMahnStufe(int stufe, MahnStufeValues& m, plat::ui::Window* parent,
                   MahnEditPorts ports = DefaultMahnEditPorts());
// The variables dialog; the chosen variable's text, empty when cancelled.
std::string ChooseTextVariable(plat::ui::Window* parent);

class CMahnEditDlg : public CBgDlg {
 public:
  CMahnEditDlg(CMahnEditModel& model, plat::ui::Window* parent);
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  void InsertVariable();

  CMahnEditModel& model_;
};

class CVariablenDlg : public CBgDlg {
 public:
  explicit CVariablenDlg(plat::ui::Window* parent);
  const std::string& Chosen() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::string chosen_;
};
