// The own check box. A missing check bitmap is reported once, after the
// painting that found it (a message box inside painting would re-enter it).
#include "ui/new_check_box.h"

#include "core/message_sink.h"
#include "platform/ui/app.h"
#include "ui/theme.h"

namespace {

// Draws a check box as an owner-drawn button and keeps its state in checked_, which doubles as the
// index of the image to draw. Painting loads the images on first need through EnsureImages;
// without a bitmap it draws the text alone and posts a message, which OnMessage turns into the
// report. A click flips the state, repaints and then informs the parent, and DDX_NewCheck carries
// the state to and from a dialog's variable.
constexpr unsigned kMsgReportNoCheckBitmap = plat::ui::kMsgUser + 0x131;
bool g_reported_no_bitmap = false;

}  // namespace

CNewCheckBox::CNewCheckBox() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

bool CNewCheckBox::EnsureImages() {
  if (g_idbChecked == 0) {
    if (!g_reported_no_bitmap) {
      // The flag is shared by all boxes in the process and is set before posting, so further
      // paints queue no second report.
      g_reported_no_bitmap = true;
      plat::ui::PostMessageTo(*this, kMsgReportNoCheckBitmap, 0, 0);
    }
    return false;
  }
  if (!images_made_) {
    images_ = plat::ui::ImageList(ui::ResourceModule().LoadBitmap(g_idbChecked), 13, 0xFF00FF);
    images_made_ = true;
  }
  return true;
}

void CNewCheckBox::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  using namespace plat::ui;
  if (EnsureImages()) canvas.DrawListImage(images_, checked_, 0, 0);
  Rect r = info.rect;
  r.left += 20;
  canvas.SetTransparent(true);
  canvas.SetTextColor(text_);
  canvas.DrawText(Text(), r, kTextLeft | kTextSingleLine | kTextNoPrefix);
}

bool CNewCheckBox::OnOwnNotify(plat::ui::Notification& n) {
  if (n.code != plat::ui::Notify::kClicked) return false;
  // The state changes before the command is posted, so a parent that handles it reads the new
  // value. A nonzero state becomes 0.
  checked_ = checked_ ? 0 : 1;
  Invalidate();
  UpdateNow();
  if (plat::ui::Window* parent = Parent()) plat::ui::PostCommand(*parent, Id());
  return true;
}

bool CNewCheckBox::OnMessage(unsigned msg, std::intptr_t, std::intptr_t, std::intptr_t&) {
  if (msg != kMsgReportNoCheckBitmap) return false;
  ShowStandardMessage("CNewCheckCtrl::DrawItem() - IDB_CHECKED not set", plat::kMbOk);
  return true;
}

void CNewCheckBox::OnDestroy() {
  images_ = plat::ui::ImageList();
  // Cleared together with the list, so a box that is created again loads its images anew instead
  // of drawing from an empty list.
  images_made_ = false;
}

void DDX_NewCheck(plat::ui::DataExchange& dx, int id, int& value) {
  auto* box = dx.dialog().Child<CNewCheckBox>(id);
  if (!box) return;
  if (dx.Saving()) value = box->GetChecked();
  else box->SetChecked(value);
}
