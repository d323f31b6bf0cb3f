// The sheet "Setup zusammenstellen" with its three pages over the edited copy
// of a record: "SetupInfo" (names, folders, subfolders), "Dateien" (the
// entries) and "Optionen" (picture, ZIP name, Startup link, file type).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "creator/setup_info_edit.h"
#include "platform/ui/property_sheet.h"

// Chooses the files of "&Dateien..." (several) and "&Ordner..." (one); the
// default is the platform's open dialog. Tests put their own; an empty one
// restores the default.
using EntryChooser = std::function<std::vector<std::string>(bool several)>;
void SetEntryChooser(EntryChooser chooser);

class CListCtrlEx;
class CImageListBox;
class CImageControl;

class CInfoPage0 : public plat::ui::PropertyPage {
 public:
  explicit CInfoPage0(CSetupInfoEdit& edit);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  void RewriteRow(int row);
  void EditName();
  void DeleteName();
  CSetupInfoEdit& edit_;
  CImageListBox* list_ = nullptr;
};

class CInfoPage1 : public plat::ui::PropertyPage {
 public:
  explicit CInfoPage1(CSetupInfoEdit& edit);
  bool OnSetActive() override;
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;
  void FillList();
  CListCtrlEx* List() const { return list_; }

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<int> SelectedEntries() const;
  void AddFiles();
  void AddFolder();
  void EditEntries();
  CSetupInfoEdit& edit_;
  CListCtrlEx* list_ = nullptr;
};

class CInfoPage2 : public plat::ui::PropertyPage {
 public:
  explicit CInfoPage2(CSetupInfoEdit& edit);
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  void LoadPreview();
  CSetupInfoEdit& edit_;
  CImageControl* preview_ = nullptr;
};

// The pages come first so that they outlive the sheet's window.
struct CInfoSheetPages {
  explicit CInfoSheetPages(CSetupInfoEdit& edit) : page0_(edit), page1_(edit), page2_(edit) {}
  CInfoPage0 page0_;
  CInfoPage1 page1_;
  CInfoPage2 page2_;
};

class CSetupInfoSheet : private CInfoSheetPages, public plat::ui::PropertySheet {
 public:
  CSetupInfoSheet(CSetupInfoEdit& edit, plat::ui::Window* parent);
  CInfoPage0& Page0() { return page0_; }
  CInfoPage1& Page1() { return page1_; }
  CInfoPage2& Page2() { return page2_; }
};

// Runs the sheet over the record; true on OK, with the record holding the edited fields.
bool EditSetupInfo(CSetupInfo& info, plat::ui::Window* parent);
