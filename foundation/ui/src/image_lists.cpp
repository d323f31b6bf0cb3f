// Item drawing of the list controls with images.
#include "ui/image_lists.h"

#include "ui/theme.h"

namespace ui {

// Draws list, combo and check-list rows that carry a small picture before their text. The insert
// methods of the list box and the combo pack picture index and value into the item data, and
// DrawImageItem unpacks the index when a row is painted. The three controls share that function
// and LoadItemImages, and differ in how they judge a row enabled and in the colour behind the
// picture.
constexpr int kTextGap = 3;  // pixels between an item's picture area and its text

plat::ui::ImageList LoadItemImages(int bitmap_id) {
  const plat::ui::Image strip = ResourceModule().LoadBitmap(bitmap_id);
  // A bitmap that cannot be loaded gives an empty image list, not a failure.
  if (strip.IsNull()) return {};
  return plat::ui::ImageList(strip, 16, 0x800080);
}

// image_back fills only the picture area. The text area picks its own colour from the selected and
// enabled state.
void DrawImageItem(plat::ui::Canvas& canvas, const plat::ui::ImageList& images, const plat::ui::DrawItemInfo& info,
                   std::string_view text, bool control_enabled, plat::ui::Color image_back) {
  using namespace plat::ui;
  // A negative index stands for no item, so there is no text or data to draw.
  if (info.item < 0) return;
  const Rect& r = info.rect;
  // The picture area is 18 pixels wide: a 16 pixel picture with one pixel on either side.
  canvas.FillRect({r.left, r.top, r.left + 18, r.bottom}, image_back);
  // Centred by height: in a row 20 pixels high the picture starts 2 pixels below the top.
  canvas.DrawListImage(images, ImageOfItemData(info.data), r.left + 1, r.top + (r.Height() - 16) / 2);
  // A disabled control shows no highlight even on its selected row.
  const bool highlighted = info.selected && control_enabled;
  Rect t{r.left + 18, r.top, r.right, r.bottom};
  canvas.FillRect(t, SystemColor(highlighted ? SysColor::kHighlight : SysColor::kWindow));
  // Disabled is tested first, so grey wins over both the highlighted and the normal text colour.
  canvas.SetTextColor(!control_enabled ? 0x808080 : highlighted ? SystemColor(SysColor::kHighlightText) : SystemColor(SysColor::kWindowText));
  canvas.SetTransparent(true);
  // The text keeps a little space from the picture instead of touching it.
  Rect text_box{t.left + kTextGap, t.top, t.right, t.bottom};
  canvas.DrawText(text, text_box, kTextLeft | kTextSingleLine | kTextVCenter | kTextNoPrefix);
  // Drawn last, so the fills above cannot cover it. It starts one pixel inside the picture area.
  if (info.focused) canvas.DrawFocusRect({r.left + 17, r.top, r.right, r.bottom});
}

}  // namespace ui

CImageListBox::CImageListBox(std::uint32_t style) : plat::ui::ListBox(style | plat::ui::kListOwnerDrawFixed) {
  SetItemHeight(item_height_);
}

void CImageListBox::SetImages(int bitmap_id) {
  images_ = ui::LoadItemImages(bitmap_id);
  SetItemHeight(item_height_);
}

int CImageListBox::InsertItem(int index, std::string_view text, int image, int value) {
  const int at = plat::ui::ListBox::InsertItem(index, text);
  // The data goes to the position the base class reports, not to the requested index, since the
  // two can differ.
  SetItemData(at, ui::ImageItemData(image, value));
  return at;
}

void CImageListBox::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  ui::DrawImageItem(canvas, images_, info, ItemText(info.item), IsEnabled(), plat::ui::SystemColor(plat::ui::SysColor::kWindow));
}

CImageCombo::CImageCombo(std::uint32_t style) : plat::ui::ComboBox(style | plat::ui::kComboOwnerDrawFixed) {}

// The colour depth is accepted but has no effect on how the strip is loaded.
void CImageCombo::LoadImages(int bitmap_id, int color_depth) {
  (void)color_depth;
  images_ = ui::LoadItemImages(bitmap_id);
  // Leaves one pixel above and below a 16 pixel picture.
  SetItemHeight(18);
}

int CImageCombo::InsertItem(int index, std::string_view text, int image, int value) {
  const int at = plat::ui::ComboBox::InsertItem(index, text);
  SetItemData(at, ui::ImageItemData(image, value));
  return at;
}

// The index -1 names no position, so InsertItem depends on the one the base class returns to
// attach picture and value.
int CImageCombo::AddItem(std::string_view text, int image, int value) { return InsertItem(-1, text, image, value); }

void CImageCombo::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  ui::DrawImageItem(canvas, images_, info, ItemText(info.item), IsEnabled(), plat::ui::SystemColor(plat::ui::SysColor::kWindow));
}

// Owner-drawn: the layer draws the spaced check boxes, this control the rest.
CCheckImageListBox::CCheckImageListBox() : plat::ui::CheckListBox(plat::ui::kListOwnerDrawFixed) { SetItemHeight(18); }

void CCheckImageListBox::LoadImages(int bitmap_id) {
  images_ = ui::LoadItemImages(bitmap_id);
  SetItemHeight(18);
}

void CCheckImageListBox::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  using namespace plat::ui;
  // A row can be disabled by itself or along with the whole control; either one greys its text and
  // drops the highlight.
  const bool enabled = IsEnabled() && IsItemEnabled(info.item);
  // Here the highlight runs on behind the picture. The list box and the combo keep the window
  // colour there.
  const Color image_back = info.selected && enabled ? SystemColor(SysColor::kHighlight) : SystemColor(SysColor::kWindow);
  ui::DrawImageItem(canvas, images_, info, ItemText(info.item), enabled, image_back);
}
