// One-line closed height for the drop-down lists of a dialog.
#include "editor/drop_down.h"

namespace {

constexpr int kClosedHeight = 12;  // dialog units

}  // namespace

void FitDropDowns(plat::ui::Dialog& dlg, std::initializer_list<int> ids) {
  for (int id : ids) {
    plat::ui::Window* combo = dlg.FindChild(id);
    if (!combo) continue;
    plat::ui::Rect r = combo->Geometry();
    r.bottom = r.top + dlg.MapDialogRect(0, 0, 0, kClosedHeight).Height();
    combo->Move(r);
  }
}
