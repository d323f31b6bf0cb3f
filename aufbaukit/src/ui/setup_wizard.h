// The installation wizard's widgets: three pages in a wizard-mode sheet with
// the package's header picture, each binding its controls to the wizard model.
#pragma once

#include <string>

#include "install/install_files.h"
#include "platform/ui/property_sheet.h"
#include "wizard/setup_wizard_model.h"

class CSetupPage0 : public plat::ui::PropertyPage {
 public:
  explicit CSetupPage0(CSetupWizardModel& model);
  bool OnSetActive() override;
  bool OnWizardNext() override;
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateButtons();
  CSetupWizardModel& model_;
};

class CSetupPage1 : public plat::ui::PropertyPage, public IInstallProgress {
 public:
  explicit CSetupPage1(CSetupWizardModel& model);
  bool OnSetActive() override;
  bool OnWizardNext() override;
  void SetRange(int low, int high) override;
  void SetPos(int pos) override;

 protected:
  bool OnInitDialog() override;

 private:
  void ShowProgress(bool show);
  CSetupWizardModel& model_;
};

class CSetupPage3 : public plat::ui::PropertyPage {
 public:
  explicit CSetupPage3(CSetupWizardModel& model);
  bool OnSetActive() override;
  bool OnWizardFinish() override;

 protected:
  bool OnInitDialog() override;

 private:
  CSetupWizardModel& model_;
};

// The pages come first so that they outlive the sheet's window.
struct CSetupWizardPages {
  explicit CSetupWizardPages(CSetupWizardModel& model) : terms_(model), folder_(model), closing_(model) {}
  CSetupPage0 terms_;
  CSetupPage1 folder_;
  CSetupPage3 closing_;
};

class CSetupWizard : private CSetupWizardPages, public plat::ui::PropertySheet {
 public:
  // header_picture: the package's picture file; none when it cannot be loaded.
  CSetupWizard(CSetupWizardModel& model, const std::string& header_picture);

  CSetupPage0& Terms() { return terms_; }
  CSetupPage1& Folder() { return folder_; }
  CSetupPage3& Closing() { return closing_; }
};
