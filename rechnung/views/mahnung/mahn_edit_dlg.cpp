// The widgets of the dunning-level dialog and the variables dialog.
#include "views/mahnung/mahn_edit_dlg.h"

#include "core/money.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "res/rechnung_module.h"
#include "ui/clipboard_paste.h"
#include "ui/new_check_box.h"
#include "ui/value_exchange.h"
#include "views/mahnung/mahnung_ids.h"

// The dialog works on the model's copy of the values. Pressing the test print already moves the
// fields into that copy, so m is assigned only after OK; otherwise a later cancel could not leave
// it untouched.
bool EditMahnStufe(int stufe, MahnStufeValues& m, plat::ui::Window* parent, MahnEditPorts ports) {
  CMahnEditModel model(stufe, m, std::move(ports));
  CMahnEditDlg dlg(model, parent);
  if (dlg.DoModal() != plat::kIdOk) return false;
  m = model.values;
  return true;
}

std::string ChooseTextVariable(plat::ui::Window* parent) {
  CVariablenDlg dlg(parent);
  // A cancelled dialog gives an empty text, which InsertVariable takes as nothing to insert.
  return dlg.DoModal() == plat::kIdOk ? dlg.Chosen() : std::string();
}

// The dialog keeps only a reference, so the model must outlive it; EditMahnStufe declares the
// model first for that reason.
CMahnEditDlg::CMahnEditDlg(CMahnEditModel& model, plat::ui::Window* parent)
    : CBgDlg(IDD_MAHN_EDIT, parent, RechnungModule()), model_(model) {}

bool CMahnEditDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (plat::ui::Window* head = FindChild(IDC_ME_KOPF)) head->SetText(model_.Heading());
  return result;
}

// The same calls serve both directions, filling the widgets from the values and reading them back,
// so each field is bound only once.
void CMahnEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  MahnStufeValues& v = model_.values;
  DDX_NewCheck(dx, IDC_ME_VERWENDET, v.used);
  DDX_Cents(dx, IDC_ME_GEBUEHR, v.gebuehr, CurrencySuffix());
  DDX_IntUnit(dx, IDC_ME_TAGE, v.tage, CMahnEditModel::TageUnit());
  std::int32_t exemplare = v.exemplare;
  dx.Int(IDC_ME_EXEMPLARE, exemplare);
  v.exemplare = exemplare;
  dx.Text(IDC_ME_TEXT, v.text);
}

// The chosen variable goes to the clipboard and from there into the letter text at the caret.
void CMahnEditDlg::InsertVariable() {
  // The text goes straight into the edit control; model_.values.text receives it with the next
  // exchange.
  const std::string variable = model_.ChooseVariable(this);
  if (!variable.empty()) ui::PasteThroughClipboard(Child<plat::ui::Edit>(IDC_ME_TEXT), variable);
}

bool CMahnEditDlg::OnCommand(int id) {
  switch (id) {
    case IDC_ME_TESTDRUCK:
      // The fields are read first, and if that fails nothing is printed. The command counts as
      // handled either way.
      if (UpdateData(true)) model_.Testdruck();
      return true;
    case IDC_ME_VARIABLE: InsertVariable(); return true;
    default: return CBgDlg::OnCommand(id);
  }
}

CVariablenDlg::CVariablenDlg(plat::ui::Window* parent) : CBgDlg(IDD_VARIABLEN, parent, RechnungModule()) {}

bool CVariablenDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* combo = Child<plat::ui::ComboBox>(IDC_VA_AUSWAHL)) {
    for (const std::string& v : TextVariables()) combo->AddItem(v);
    // The first variable is preselected, so OK without a choice returns that one.
    combo->SetSelection(0);
  }
  return result;
}

void CVariablenDlg::OnOK() {
  const auto* combo = Child<plat::ui::ComboBox>(IDC_VA_AUSWAHL);
  // -1 stands for a missing combo box as well as for no selection, so combo is used below only
  // when it exists.
  const int sel = combo ? combo->Selection() : -1;
  chosen_ = sel >= 0 ? combo->ItemText(sel) : std::string();
  // chosen_ is set before the dialog ends because ChooseTextVariable reads it as soon as DoModal
  // returns.
  EndDialog(plat::kIdOk);
}
