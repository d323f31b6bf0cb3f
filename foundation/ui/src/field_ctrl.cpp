// Drawing, embedded windows and mouse handling of the field control.
#include "ui/field_ctrl.h"

#include "ui/theme.h"

namespace {

// Draws a field block inside an owner-drawn button and leaves room for embedded windows. Content
// and geometry live in block_; changes of caption or size just set layout_needed_, and the next
// OnDrawItem lays the block out, since measuring needs a canvas. Drawing then goes from the child
// frames over the background and title to the rows. The mouse handlers ask the block's hit test
// which row lies under the pointer.
plat::ui::Font RowFont(int points, bool bold, bool underline) {
  plat::ui::Font f;
  f.points = points;
  f.weight = bold ? 700 : 400;
  f.underline = underline;
  return f;
}

constexpr unsigned kOneLine = plat::ui::kTextLeft | plat::ui::kTextSingleLine | plat::ui::kTextVCenter | plat::ui::kTextNoPrefix;

}  // namespace

// The block fills its whole area, so nothing beneath it is painted again when
// it repaints; one with embedded windows leaves their rectangles out and is not.
CFieldCtrl::CFieldCtrl() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) { SetOpaque(true); }

// Reads the control's current text, so it has to be called again after the text has changed.
void CFieldCtrl::ParseCaption() {
  block_.ParseCaption(Text());
  layout_needed_ = true;
}

void CFieldCtrl::SetImageList(int bitmap_id, int image_width) {
  const plat::ui::Image strip = ui::ResourceModule().LoadBitmap(bitmap_id);
  // A bitmap that fails to load leaves an empty list, and DrawRow then draws no images.
  images_ = strip.IsNull() ? plat::ui::ImageList() : plat::ui::ImageList(strip, image_width, 0x800080);
  image_width_ = image_width;
}

// Takes the first free slot and returns its number, or -1 when all are taken. Just the pointer is
// stored, so the window must outlive its use here.
int CFieldCtrl::AddChildWindow(plat::ui::Window* window, bool framed) {
  for (int i = 0; i < kChildSlots; ++i) {
    Slot& s = slots_[static_cast<std::size_t>(i)];
    if (s.window) continue;
    s = {window, framed};
    SetOpaque(false);
    return i;
  }
  return -1;
}

// Claims the erasing as done without painting, because OnDrawItem fills the whole area itself.
bool CFieldCtrl::OnEraseBackground(plat::ui::Canvas&) { return true; }

void CFieldCtrl::OnSize(int, int) { layout_needed_ = true; }

void CFieldCtrl::DrawChildFrames(plat::ui::Canvas& canvas) {
  // Slots are filled from the front, so an empty first one means there are no embedded windows.
  if (!slots_[0].window) return;
  for (const Slot& s : slots_) {
    if (!s.window) continue;
    // The child's origin goes through screen coordinates, which gives its place in this control
    // whatever its parent is.
    const plat::ui::Point origin = ScreenToClient(s.window->ClientToScreen({0, 0}));
    const plat::ui::Rect r = plat::ui::Rect::FromSize(origin.x, origin.y, s.window->Geometry().Width(), s.window->Geometry().Height());
    // The frame is excluded too, so that filling the block leaves it standing.
    if (s.framed) canvas.FrameRect(r.Inflate(1, 1), frame_color);
    canvas.ExcludeClip(s.framed ? r.Inflate(1, 1) : r);
  }
}

void CFieldCtrl::DrawTitle(plat::ui::Canvas& canvas, const plat::ui::Rect& client) {
  const ui::FieldMetrics& m = block_.Metrics();
  const plat::ui::Rect bar{client.left + 1, client.top + 1, client.right - 1, client.top + m.row_height};
  if (!block_.HasTitle()) return;
  canvas.SetPen({title_back, 1, false});
  canvas.SetBrush({title_back, false});
  canvas.Rectangle(bar);
  // The title is one point larger than the rows and bold.
  canvas.SetFont(RowFont(block_.DrawPoints() + 1, true, false));
  canvas.SetTextColor(title_text);
  plat::ui::Rect text = bar;
  text.left += m.margin;
  canvas.DrawText(block_.Title(), text, kOneLine);
}

void CFieldCtrl::DrawRow(plat::ui::Canvas& canvas, const plat::ui::Rect& client, int i) {
  const ui::FieldMetrics& m = block_.Metrics();
  const ui::FieldRow& row = block_.Row(i);
  const int top = client.top + block_.RowTop(i);
  const int bottom = client.top + block_.RowBottom(i);
  plat::ui::Rect label{client.left + m.margin, top, client.left + m.label_width, bottom};
  canvas.SetFont(RowFont(block_.DrawPoints(), false, false));
  canvas.SetTextColor(label_color);
  canvas.DrawText(row.label, label, kOneLine);
  const plat::ui::Rect box{client.left + m.label_width, top, client.right - m.margin, bottom};
  canvas.SetPen({box_color, 1, false});
  canvas.SetBrush({0xFFFFFF, false});
  canvas.Rectangle(box);
  // The value starts two thirds of a margin inside its box and ends two margins before its right
  // edge: with margin 12 that is 8 and 24.
  plat::ui::Rect value{box.left + (2 * m.margin) / 3, top, box.right - 2 * m.margin, bottom};
  if (row.image >= 0 && images_.Count() > 0) {
    // Centring uses the image width as height, so the images are taken to be square. In a row of
    // 20 an image of 16 starts 2 below the top.
    canvas.DrawListImage(images_, row.image, value.left, top + (bottom - top - image_width_) / 2);
    value.left += image_width_ + 4;
  }
  // A link is both bold and underlined, while a row marked bold gets the weight alone.
  canvas.SetFont(RowFont(block_.DrawPoints(), row.link > 0 || row.bold, row.link > 0));
  canvas.SetTextColor(row.value_color);
  canvas.DrawText(row.value, value, kOneLine);
}

void CFieldCtrl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  const plat::ui::Rect client = info.rect;
  if (layout_needed_) {
    ui::CanvasMeasurer measurer(canvas);
    block_.Layout(measurer, client.Height());
    layout_needed_ = false;
  }
  // The saved state brings back the clip area at the end; without it the exclusions made for the
  // child windows would remain on the canvas.
  canvas.Save();
  // This must come before the block is filled, or the fill would cover the frames and the embedded
  // windows.
  DrawChildFrames(canvas);
  canvas.SetPen({frame_color, 1, false});
  canvas.SetBrush({back_, false});
  canvas.Rectangle(client);
  canvas.SetTransparent(true);
  DrawTitle(canvas, client);
  // A row with an empty label is not drawn but keeps its place, so the rows after it do not move
  // up.
  for (int i = 0; i < block_.RowCount(); ++i)
    if (!block_.Row(i).label.empty()) DrawRow(canvas, client, i);
  canvas.Restore();
  // The embedded windows lie above the block and are painted over it wherever it
  // is painted. They are not invalidated from here: that would paint them, and
  // the block under them, once more at every pass of the event loop.
}

// The hand appears over the value of a row with a link; labels, gaps and plain rows show the
// arrow.
void CFieldCtrl::OnMouseMove(const plat::ui::MouseEvent& e) {
  const int row = block_.HitTest(e.pos, ClientRect().right);
  const bool link = row >= 0 && block_.Row(row).link > 0;
  if (link) ui::ShowHandCursor(*this);
  else SetCursor(plat::ui::CursorShape::kArrow);
}

bool CFieldCtrl::OnMouseDown(const plat::ui::MouseEvent& e) {
  // Keeps the row for later use and opens nothing itself; a press outside the values stores -1.
  clicked_row_ = block_.HitTest(e.pos, ClientRect().right);
  return false;
}

// Repaints at once rather than at the next pass of the event loop; a null window is ignored.
void RedrawNow(plat::ui::Window* window) {
  if (!window) return;
  window->Invalidate();
  window->UpdateNow();
}
