// The wizard pages: terms, folder and copy, closing.
#include "ui/setup_wizard.h"

#include "install/setup_texts.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "res/aufbaukit_module.h"

namespace pui = plat::ui;

// Puts the wizard model on the screen as three pages: terms, folder with copying, and closing. The
// pages share one CSetupWizardModel, fill their controls from it and hand back the user's choices.
// Each page sets the sheet's buttons when it becomes active, since the buttons belong to the sheet
// and would otherwise stay as the previous page left them. Registration does not happen here:
// RunInstaller calls the model's Finish after the sheet has closed.
CSetupPage0::CSetupPage0(CSetupWizardModel& model) : PropertyPage(AufbaukitModule(), IDD_SETUPPAGE0), model_(model) {}

bool CSetupPage0::OnInitDialog() {
  const bool result = PropertyPage::OnInitDialog();
  if (pui::Window* w = FindChild(IDC_TEXT2)) w->SetText(model_.TermsHeading());
  if (pui::Window* w = FindChild(IDC_FIELD2)) w->SetText(model_.TermsText());
  if (auto* box = Child<pui::Button>(IDC_FIELD3)) box->SetCheck(model_.Accepted() ? pui::kChecked : pui::kUnchecked);
  return result;
}

void CSetupPage0::UpdateButtons() {
  // Back is never among the flags, as no page comes before this one.
  if (Sheet()) Sheet()->SetWizardButtons(model_.TermsNextEnabled() ? pui::kWizardNext : 0u);
}

bool CSetupPage0::OnSetActive() {
  UpdateButtons();
  return true;
}

bool CSetupPage0::OnCommand(int id) {
  if (id != IDC_FIELD3) return PropertyPage::OnCommand(id);
  auto* box = Child<pui::Button>(IDC_FIELD3);
  // A missing check box counts as not accepted.
  model_.SetAccepted(box && box->Check() == pui::kChecked);
  UpdateButtons();
  return true;
}

// Next stays refused while the terms are not accepted, whatever enabled the button.
bool CSetupPage0::OnWizardNext() { return model_.TermsNextEnabled(); }

CSetupPage1::CSetupPage1(CSetupWizardModel& model) : PropertyPage(AufbaukitModule(), IDD_SETUPPAGE1), model_(model) {}

bool CSetupPage1::OnInitDialog() {
  const bool result = PropertyPage::OnInitDialog();
  const CSetupWizardModel::FolderView view = model_.OpenFolderPage();
  if (pui::Window* w = FindChild(IDC_FIELD2)) w->SetText(view.label);
  if (pui::Window* w = FindChild(IDC_LIST)) {
    w->SetText(view.folder);
    w->Enable(view.folder_enabled);
  }
  // The two texts and the note exclude each other: the note appears only when the model found an
  // earlier installation, whose folder is then locked above.
  for (int id : {IDC_TEXT1, IDC_TEXT2})
    if (pui::Window* w = FindChild(id)) w->Show(!view.installed_before);
  if (pui::Window* w = FindChild(IDC_NOTE)) w->Show(view.installed_before);
  return result;
}

bool CSetupPage1::OnSetActive() {
  if (Sheet()) Sheet()->SetWizardButtons(pui::kWizardBack | pui::kWizardNext);
  return true;
}

void CSetupPage1::ShowProgress(bool show) {
  for (int id : {IDC_FIELD2, IDC_FIELD3})
    if (pui::Window* w = FindChild(id)) w->Show(show);
}

bool CSetupPage1::OnWizardNext() {
  pui::Window* field = FindChild(IDC_LIST);
  const std::string folder = field ? field->Text() : std::string();
  // An empty folder keeps the wizard on this page and puts the cursor in the field; the model is
  // not called.
  if (folder.empty()) {
    if (field) field->SetFocus();
    return false;
  }
  if (pui::Window* w = FindChild(IDC_HINT)) w->Show(false);
  ShowProgress(true);
  // The whole copy runs inside this call, with this page as the receiver of the progress. Only
  // kInstalled lets the wizard move on.
  const CSetupWizardModel::NextResult result = model_.Next(folder, this);
  ShowProgress(false);
  if (result == CSetupWizardModel::NextResult::kInstalled) return true;
  // After a failed copy Back and Next are both switched off; kStay leaves them usable for another
  // try.
  if (result == CSetupWizardModel::NextResult::kFailed && Sheet()) Sheet()->SetWizardButtons(0);
  return false;
}

void CSetupPage1::SetRange(int low, int high) {
  if (auto* bar = Child<pui::ProgressBar>(IDC_FIELD3)) bar->SetRange(low, high);
}

void CSetupPage1::SetPos(int pos) {
  if (auto* bar = Child<pui::ProgressBar>(IDC_FIELD3)) bar->SetPos(pos);
}

CSetupPage3::CSetupPage3(CSetupWizardModel& model) : PropertyPage(AufbaukitModule(), IDD_SETUPPAGE3), model_(model) {}

bool CSetupPage3::OnInitDialog() {
  const bool result = PropertyPage::OnInitDialog();
  if (pui::Window* w = FindChild(IDC_TEXT2)) w->SetText(model_.ClosingText());
  if (auto* box = Child<pui::Button>(IDC_AUTOSTART)) {
    // The box is hidden, not removed, so OnWizardFinish still reads it; the model's Finish asks
    // AutostartOffered again before it makes a link.
    box->Show(model_.AutostartOffered());
    box->SetCheck(model_.AutostartWanted() ? pui::kChecked : pui::kUnchecked);
  }
  return result;
}

bool CSetupPage3::OnSetActive() {
  if (Sheet()) {
    Sheet()->SetWizardButtons(pui::kWizardFinish);
    Sheet()->SetFinishText(setup_text::kFinish);
  }
  return true;
}

bool CSetupPage3::OnWizardFinish() {
  // The choice reaches the model only through Finish. If the sheet is closed in another way, the
  // model keeps the value it had.
  if (auto* box = Child<pui::Button>(IDC_AUTOSTART)) model_.SetAutostartWanted(box->Check() == pui::kChecked);
  return true;
}

CSetupWizard::CSetupWizard(CSetupWizardModel& model, const std::string& header_picture)
    : CSetupWizardPages(model), PropertySheet(model.Caption(), nullptr, 0) {
  SetWizardMode(true);
  AddPage(&terms_);
  AddPage(&folder_);
  AddPage(&closing_);
  pui::Image header;
  if (!header_picture.empty() && header.Load(header_picture)) SetHeaderImage(header);
}
