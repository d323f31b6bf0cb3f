// The two small dialogs of the package builder's sheet: "Bezeichnung ändern"
// for a subfolder name and "Datei/Ordner ändern" for one or several entries.
#pragma once

#include <string>
#include <vector>

#include "creator/info_entries.h"
#include "platform/ui/dialog.h"

class CNameDlg : public plat::ui::Dialog {
 public:
  CNameDlg(plat::ui::Window* parent, std::string name);
  const std::string& Name() const { return name_; }

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  std::string name_;
};

class CEditFileDlg : public plat::ui::Dialog {
 public:
  // edit holds the values shown; on OK it holds the values chosen.
  CEditFileDlg(plat::ui::Window* parent, EntryEdit& edit, std::vector<std::string> target_items);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  EntryEdit& edit_;
  std::vector<std::string> items_;
};
