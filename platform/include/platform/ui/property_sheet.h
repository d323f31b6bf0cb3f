// Property sheets: pages from templates under a tab bar (control 12320) with
// OK, Cancel and Apply, or in wizard mode with Back, Next and Finish. A page
// can refuse to be left; Cancel is told to the pages before anything else runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace plat::ui {

class PropertySheet;

enum : int { kSheetTabId = 12320, kSheetApplyId = 12321, kSheetBackId = 12323, kSheetNextId = 12324, kSheetFinishId = 12325 };

class PropertyPage : public Dialog {
 public:
  PropertyPage(const Module& module, int template_id);
  PropertySheet* Sheet() const { return sheet_; }
  // True from the moment Cancel was pressed (the field-left checks look at it).
  bool CancelPressed() const;
  void SetModified(bool modified = true);

  // Becoming the shown page; false keeps the previous one.
  virtual bool OnSetActive() { return true; }
  // Leaving the page; false keeps the user on it. The default saves the data.
  virtual bool OnKillActive() { return UpdateData(true); }
  virtual void OnApply() {}
  virtual bool OnWizardNext() { return true; }
  virtual bool OnWizardBack() { return true; }
  virtual bool OnWizardFinish() { return true; }

  // OK, Cancel, Enter and Esc belong to the sheet.
  bool OnCommand(int id) override;
  bool OnKeyDown(int key, unsigned modifiers) override;

 private:
  friend class PropertySheet;
  PropertySheet* sheet_ = nullptr;
};

enum : unsigned { kWizardBack = 1, kWizardNext = 2, kWizardFinish = 4, kWizardDisabledFinish = 8 };

class PropertySheet : public Window {
 public:
  PropertySheet(std::string caption, Window* parent, int start_page = 0);
  ~PropertySheet() override;

  // The pages are not owned; they must outlive the sheet's window.
  void AddPage(PropertyPage* page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  PropertyPage* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  int ActiveIndex() const { return active_; }
  // Changes the page unless the shown page refuses; returns whether it changed.
  bool SetActivePage(int index);
  int DoModal();
  void EndDialog(int result);
  bool CancelPressed() const { return cancel_pressed_; }

  void SetWizardMode(bool on) { wizard_ = on; }
  void SetWizardButtons(unsigned flags);
  void SetFinishText(std::string text);
  void SetHeaderImage(const Image& image);
  // The tab bar (control kSheetTabId); OnInitDialog may replace it by id.
  TabControl* Tabs() const { return Child<TabControl>(kSheetTabId); }

  bool OnCommand(int id) override;
  bool OnNotify(Notification& n) override;
  bool OnKeyDown(int key, unsigned modifiers) override;

 protected:
  // After the pages and buttons exist; the tab control is Tabs().
  virtual bool OnInitDialog() { return true; }

 private:
  void Build();
  void ShowPage(int index);
  void PressCancel();
  void PressOk();
  void Layout();
  void AddButton(int id, const char* text, bool is_default);

  std::string caption_;
  Window* owner_;
  int start_;
  int active_ = -1;
  std::vector<PropertyPage*> pages_;
  bool wizard_ = false;
  bool cancel_pressed_ = false;
  std::string finish_text_;
  unsigned wizard_buttons_ = kWizardNext;
};

}  // namespace plat::ui
