// The name dialog and the entry dialog: a mixed value of several entries shows
// as no target chosen or as the check box's third state, and stays as it is.
#include "ui/entry_dialogs.h"

#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "res/aufbaukit_module.h"

namespace pui = plat::ui;

CNameDlg::CNameDlg(pui::Window* parent, std::string name)
    : Dialog(AufbaukitModule(), IDD_NAME, parent), name_(std::move(name)) {}

void CNameDlg::DoDataExchange(pui::DataExchange& dx) { dx.Text(IDC_FIELD, name_); }

CEditFileDlg::CEditFileDlg(pui::Window* parent, EntryEdit& edit, std::vector<std::string> target_items)
    : Dialog(AufbaukitModule(), IDD_EDITFILE, parent), edit_(edit), items_(std::move(target_items)) {}

bool CEditFileDlg::OnInitDialog() {
  const bool result = Dialog::OnInitDialog();
  if (pui::Window* path = FindChild(IDC_FIELD)) {
    path->SetText(edit_.path);
    path->Enable(edit_.count == 1);
  }
  if (auto* combo = Child<pui::ComboBox>(IDC_COMBO)) {
    for (const std::string& item : items_) combo->AddItem(item);
    combo->SetSelection(edit_.ziel == EntryEdit::kMixedTarget ? -1 : edit_.ziel + 1);
  }
  // A common overwrite value needs no third state.
  if (edit_.ueberschreiben != EntryEdit::kMixed)
    Replace(IDC_CHECK1, std::make_unique<pui::Button>(pui::ButtonType::kAutoCheckBox));
  if (auto* box = Child<pui::Button>(IDC_CHECK1)) box->SetCheck(edit_.ueberschreiben);
  if (auto* box = Child<pui::Button>(IDC_CHECK2)) box->SetCheck(edit_.nur_neuere);
  return result;
}

void CEditFileDlg::OnOK() {
  if (edit_.count == 1)
    if (pui::Window* path = FindChild(IDC_FIELD)) edit_.path = path->Text();
  if (auto* combo = Child<pui::ComboBox>(IDC_COMBO))
    edit_.ziel = combo->Selection() < 0 ? EntryEdit::kMixedTarget : combo->Selection() - 1;
  if (auto* box = Child<pui::Button>(IDC_CHECK1)) edit_.ueberschreiben = box->Check();
  if (auto* box = Child<pui::Button>(IDC_CHECK2)) edit_.nur_neuere = box->Check();
  EndDialog(plat::kIdOk);
}
