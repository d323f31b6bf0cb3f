// The test views and their templates.
#include "test_views.h"

#include <string>

namespace shelltest {
namespace {

using plat::ui::ControlKind;

// Builds two dialog templates in code and a view class on top of them, so that the view bases can
// be tested without the program's own forms. The small form mixes the controls that a view treats
// differently; the large one has more controls than a layout records. TestViewModule builds the
// module on its first call and hands out the same one afterwards. Each TestView counts itself in
// the caller's counter, if given one, which must therefore outlive the view.
plat::ui::Module Build() {
  plat::ui::Module m("shell_test_views");
  plat::ui::DialogTemplate form{kFormTemplate, "", 200, 100, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  form.controls = {
      {ControlKind::kOwnerDrawButton, 7900, "", 5, 5, 190, 90, 0, 0, 0},
      {ControlKind::kEdit, kFormEdit, "", 10, 10, 80, 12, plat::ui::kStyleBorder, 0, 0},
      {ControlKind::kComboBox, kFormCombo, "", 10, 30, 80, 60, plat::ui::kComboDropDownList, 0, 0},
      {ControlKind::kOwnerDrawButton, kFormBand, "text", 10, 50, 80, 12, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Erste Zeile", 100, 10, 80, 10, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, -1, "<text>Zweite Zeile", 100, 30, 80, 10, 0, 0, 0},
  };
  m.AddDialog(form);
  plat::ui::DialogTemplate many{kManyTemplate, "", 400, 300, "MS Sans Serif", 8, plat::ui::kDialogChild, {}};
  for (int i = 0; i < 205; ++i)
    many.controls.push_back({ControlKind::kStaticText, 1000 + i, std::to_string(i), (i % 20) * 20, (i / 20) * 12, 18, 10,
                             0, 0, 0});
  m.AddDialog(many);
  return m;
}

}  // namespace

const plat::ui::Module& TestViewModule() {
  static const plat::ui::Module module = Build();
  return module;
}

TestView::TestView(plat::ui::Window& frame, int template_id, int* alive)
    : CBgViewDlg(template_id, 0, 0, frame, TestViewModule()), alive_(alive) {
  if (alive_) ++*alive_;
}

TestView::~TestView() {
  if (alive_) --*alive_;
}

// Closes the view and then still uses it, as a handler that ends its view may.
void TestView::OnViewCommand(int) {
  // The object has to survive this call until the handler returns, or the next line would write to
  // a deleted view.
  CloseView();
  ++after_close;
}

}  // namespace shelltest
