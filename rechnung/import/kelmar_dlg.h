// The dialog of the take-over from the older program (template 181): the source
// folder, a status line and "Start"; it stays open after a run.
#pragma once

#include <string>

#include "import/kelmar_import.h"
#include "ui/bg_dialog.h"

enum KelmarId : int {
  IDD_KELMAR = 181,
  IDC_KELMAR_HEAD = 1000,
  IDC_KELMAR_LABEL = 1001,
  IDC_KELMAR_FOLDER = 1098,
  IDC_KELMAR_STATUS = 1169,
};

class CKelmarDlg : public CBgDlg {
 public:
  explicit CKelmarDlg(plat::ui::Window* parent);
  // Questions go to the ports' ask when set (tests).
  void SetPorts(KelmarPorts ports) { ports_ = std::move(ports); }
  const std::string& Folder() const { return folder_; }
  std::string MakePath(const std::string& file_name) const { return KelmarPath(folder_, file_name); }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  std::string folder_;
  KelmarPorts ports_;
};

// The dialog's template, added to the program's resources.
void AddKelmarResources(plat::ui::Module& module);
