// Dialogs made from templates: modal and modeless, with data exchange between
// members and controls. Enter and Esc give the OK and Cancel commands unless
// the dialog turns that off (module views never close on either); only a press
// made while the dialog is open counts, never a held key's auto-repeat.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/resources.h"
#include "platform/ui/window.h"

namespace plat::ui {

class Dialog;

// Moves values between members and controls. A failed check calls Fail, which
// puts the focus on the control and keeps the dialog open.
class DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}
  bool Saving() const { return saving_; }
  Dialog& dialog() { return dialog_; }

  void Text(int id, std::string& value);
  // An integer field; a text that is no integer fails with a German message.
  void Int(int id, std::int32_t& value);
  void Check(int id, int& value);
  // The index of the checked radio button of the group starting at first_id (-1: none).
  void Radio(int first_id, int& value);
  void ComboIndex(int id, int& value);
  void ListIndex(int id, int& value);
  [[noreturn]] void Fail(int id);

 private:
  Dialog& dialog_;
  bool saving_;
};

class Dialog : public Window {
 public:
  Dialog(const Module& module, int template_id, Window* parent);
  ~Dialog() override;

  // Shows the dialog modally; returns the code passed to EndDialog (-1 when the template is missing).
  int DoModal();
  // Creates the dialog without waiting; a template with kDialogChild is placed
  // inside the parent. False when the template is missing.
  bool Create();
  void EndDialog(int result);
  bool IsModal() const;
  // Runs the data exchange; false when a check failed.
  bool UpdateData(bool save);
  // Off: Enter and Esc do nothing (module views).
  void SetEnterEscape(bool on) { enter_escape_ = on; }

  const Module& module() const { return module_; }
  // The window given at construction (a child dialog lies inside it).
  Window* Owner() const { return owner_; }
  const DialogTemplate* Template() const { return template_; }
  DialogBaseUnits BaseUnits() const;
  Rect MapDialogRect(int x, int y, int cx, int cy) const;

  bool OnCommand(int id) override;
  bool HasCommand(int id) override;  // OK and Cancel
  bool OnKeyDown(int key, unsigned modifiers) override;

 protected:
  // After the controls exist; the default loads the data. Return true to let the layer set the focus.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(DataExchange& dx) { (void)dx; }
  virtual void OnOK();
  virtual void OnCancel();

 private:
  friend class PropertySheet;
  void BuildFromTemplate();

  const Module& module_;
  const DialogTemplate* template_;
  Window* owner_;
  bool enter_escape_ = true;
  bool built_ = false;
  bool as_page_ = false;  // a property page: a child of its sheet
};

}  // namespace plat::ui
