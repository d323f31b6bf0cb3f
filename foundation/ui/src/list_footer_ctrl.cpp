// Drawing and keeping the cells of the sum row.
#include "ui/list_footer_ctrl.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "ui/theme.h"

using plat::ui::Canvas;
using plat::ui::Rect;
using plat::ui::SysColor;
using plat::ui::SystemColor;

// The bar fills its whole area, so nothing beneath it is painted again when it repaints.
CListFooterCtrl::CListFooterCtrl() { SetOpaque(true); }

// Only the count changes; the stored columns keep their widths, texts and colours when it shrinks
// and grows again.
void CListFooterCtrl::SetColumnCount(int n) { count_ = std::clamp(n, 0, kMaxColumns); }

// Nothing is repainted here, so the caller has to see to that after changing widths.
void CListFooterCtrl::SetColumnWidth(int column, int width) {
  if (Valid(column)) columns_[static_cast<std::size_t>(column)].width = width;
}

void CListFooterCtrl::SetColumnAlign(int column, int align) {
  if (Valid(column)) columns_[static_cast<std::size_t>(column)].align = align;
}

int CListFooterCtrl::GetColumnAlign(int column) const {
  return Valid(column) ? columns_[static_cast<std::size_t>(column)].align : 0;
}

// With a text_changed_ callback the owner looks after the widths and is told of each new text.
// Without one the footer widens the column itself and never narrows it, so a shorter text leaves
// the width alone.
void CListFooterCtrl::SetColumnText(int column, std::string_view text, bool repaint) {
  if (!Valid(column)) return;
  Column& col = columns_[static_cast<std::size_t>(column)];
  // The owner widened its column for this text already (its fittings widen
  // again), so only a new text is told.
  const bool changed = col.text != text;
  // The comparison above has to come before this assignment, and the callback after it, so that
  // the owner already reads and measures the new text.
  col.text = std::string(text);
  if (text_changed_) {
    if (changed) text_changed_(column);
  } else {
    col.width = std::max(col.width, WidthForText(column));
  }
  if (repaint) {
    Invalidate();
    UpdateNow();
  }
}

void CListFooterCtrl::SetColumnTextId(int column, int string_id, bool repaint) {
  SetColumnText(column, ui::ResourceModule().LoadString(string_id), repaint);
}

std::string CListFooterCtrl::GetColumnText(int column) const {
  return Valid(column) ? columns_[static_cast<std::size_t>(column)].text : std::string();
}

// The text's width plus an "a" on either side, matching the inset that Draw passes to TextArea.
// With a text of 50 pixels and an "a" of 6 the result is 62, and TextArea leaves exactly 50 for
// the text. An empty text needs no width.
int CListFooterCtrl::WidthForText(int column) const {
  if (!Valid(column) || columns_[static_cast<std::size_t>(column)].text.empty()) return 0;
  const plat::ui::Font font = GetFont();
  return plat::ui::ScreenTextExtent(font, columns_[static_cast<std::size_t>(column)].text).cx +
         2 * plat::ui::ScreenTextExtent(font, "a").cx;
}

void CListFooterCtrl::SetColumnColors(int column, plat::ui::Color text, plat::ui::Color back) {
  if (!Valid(column)) return;
  Column& c = columns_[static_cast<std::size_t>(column)];
  c.own_colour = true;
  c.text_colour = text;
  c.back_colour = back;
}

// Reports the erasing as done, because Draw fills the whole client area anyway.
bool CListFooterCtrl::OnEraseBackground(Canvas& canvas) {
  (void)canvas;
  return true;
}

bool CListFooterCtrl::OnPaint(Canvas& canvas) {
  Draw(canvas, ClientRect());
  return true;
}

// The sunken frame: shadow and highlight outside, dark shadow and face inside.
void CListFooterCtrl::DrawFrame(Canvas& canvas, const Rect& r) const {
  // Every edge is a filled rectangle one pixel thick. The lighter right and bottom edges are drawn
  // after the darker ones and so win the corners they share.
  auto line = [&canvas](const Rect& l, SysColor c) { canvas.FillRect(l, SystemColor(c)); };
  line({r.left, r.top, r.right, r.top + 1}, SysColor::kButtonShadow);
  line({r.left, r.top, r.left + 1, r.bottom}, SysColor::kButtonShadow);
  line({r.left, r.bottom - 1, r.right, r.bottom}, SysColor::kButtonHighlight);
  line({r.right - 1, r.top, r.right, r.bottom}, SysColor::kButtonHighlight);
  const Rect in = r.Inflate(-1, -1);
  line({in.left, in.top, in.right, in.top + 1}, SysColor::kButtonDarkShadow);
  line({in.left, in.top, in.left + 1, in.bottom}, SysColor::kButtonDarkShadow);
  line({in.left, in.bottom - 1, in.right, in.bottom}, SysColor::kButtonFace);
  line({in.right - 1, in.top, in.right, in.bottom}, SysColor::kButtonFace);
  canvas.FillRect(r.Inflate(-2, -2), back_);
}

void CListFooterCtrl::Draw(Canvas& canvas, const Rect& client) const {
  if (flat_) canvas.FillRect(client, back_);
  else DrawFrame(canvas, client);
  if (count_ < 1) return;
  const int c = canvas.TextExtent("a").cx;
  for (int i = 0; i < count_; ++i) {
    const Column& col = columns_[static_cast<std::size_t>(i)];
    Rect area = TextArea(i, client, c);
    // A column scrolled out of view is skipped without ending the loop, since later columns may
    // still be visible.
    if (area.left >= client.right || area.right <= client.left) continue;
    // Set anew for each column, so that one column's own colours do not carry over to the next.
    // Without own colours the text lies transparently on the bar's background.
    canvas.SetTransparent(!col.own_colour);
    canvas.SetTextColor(col.own_colour ? col.text_colour : text_);
    if (col.own_colour) canvas.SetBackColor(col.back_colour);
    if (col.text.empty()) continue;
    const unsigned align = col.align == 2 ? plat::ui::kTextRight : col.align == 1 ? plat::ui::kTextCenter : plat::ui::kTextLeft;
    canvas.DrawText(col.text, area, align | plat::ui::kTextSingleLine | plat::ui::kTextVCenter);
  }
}

// Each column starts one pixel right of the previous one's right edge.
Rect CListFooterCtrl::TextArea(int column, const Rect& client, int inset) const {
  // With widths 100 and 50, inset 6 and no scrolling, the second column starts at 101 and ends at
  // 151, so its text runs from 107 to 145. Scrolling moves both edges left by the same amount.
  int x = client.left;
  for (int i = 0; i < column && i < count_; ++i) x += columns_[static_cast<std::size_t>(i)].width + 1;
  const int r = x + (Valid(column) ? columns_[static_cast<std::size_t>(column)].width : 0);
  return {x + inset - scroll_, client.top, r - inset - scroll_, client.bottom};
}
