// Small views on templates of their own, for the tests of the view bases and
// the module switching.
#pragma once

#include <functional>

#include "views/bg_view_dlg.h"

namespace shelltest {

enum : int {
  kFormTemplate = 900,   // edit 901, combo 902, "text" band 903, panel 7900
  kManyTemplate = 910,   // 205 static texts 1000 ..
  kFormEdit = 901,
  kFormCombo = 902,
  kFormBand = 903,
  kCloseCommand = 4711,
};

const plat::ui::Module& TestViewModule();

// A view that counts its life and can close itself from its own command.
class TestView : public CBgViewDlg {
 public:
  TestView(plat::ui::Window& frame, int template_id = kFormTemplate, int* alive = nullptr);
  ~TestView() override;
  int after_close = 0;

 protected:
  bool HasViewCommand(int id) override { return id == kCloseCommand; }
  void OnViewCommand(int id) override;

 private:
  int* alive_;
};

}  // namespace shelltest
