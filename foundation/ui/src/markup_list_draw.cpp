// Owner drawing of the markup report list's rows: group headings, separator
// lines and cells in bold, green or red.
#include "platform/ui/color.h"
#include "ui/markup_list_cells.h"
#include "ui/markup_list_ctrl.h"

using plat::ui::Canvas;
using plat::ui::DrawItemInfo;
using plat::ui::Rect;
using plat::ui::SysColor;
using plat::ui::SystemColor;

namespace {

// OnDrawItem paints one row: it prepares the bold font, works out the row's span and hands over to
// the group, line or cell painter by the text in column 0. The painters get their rectangles from
// CellOf, which moves list positions to where the canvas wants the row. Selection colours come
// from ColoursOf or, for a separator, from the system highlight. bold_ is shared by the painters
// and must be set before they run, so they are to be entered through OnDrawItem.
constexpr unsigned kCellFlags = plat::ui::kTextSingleLine | plat::ui::kTextVCenter | plat::ui::kTextNoPrefix;
constexpr int kRightCellGap = 4;  // pixels beyond the closing blank of a right-aligned cell

unsigned AlignFlag(plat::ui::ColumnAlign a) {
  return a == plat::ui::ColumnAlign::kRight ? plat::ui::kTextRight
         : a == plat::ui::ColumnAlign::kCenter ? plat::ui::kTextCenter
                                               : plat::ui::kTextLeft;
}

struct RowColours {
  plat::ui::Color back;
  plat::ui::Color text;
};

RowColours ColoursOf(bool selected, plat::ui::Color back) {
  // Selection wins over the row's own background, so a selected group heading loses its group
  // colour.
  if (selected) return {SystemColor(SysColor::kHighlight), SystemColor(SysColor::kHighlightText)};
  return {back, 0x000000};
}

}  // namespace

plat::ui::CellRects CMarkupListCtrl::CellOf(const DrawItemInfo& info, int column) const {
  const Rect item = ItemRect(info.item);
  // The shift between the row's place in the list and its place on this canvas. With ItemRect top
  // 40 and info.rect top 0, dy is -40, and a cell at 40 lands at 0.
  const int dx = info.rect.left - item.left, dy = info.rect.top - item.top;
  plat::ui::CellRects r = CellRectsOf(info.item, column);
  r.cell = r.cell.Offset(dx, dy);
  r.label = r.label.Offset(dx, dy);
  // An empty icon rectangle stays untouched, because the painters read emptiness as no icon.
  if (!r.icon.IsEmpty()) r.icon = r.icon.Offset(dx, dy);
  return r;
}

void CMarkupListCtrl::OnDrawItem(Canvas& canvas, const DrawItemInfo& info) {
  if (info.item < 0 || GetColumnCount() == 0) return;
  // The bold font is derived once, from the font the canvas holds at the first row drawn, and then
  // kept. A later change of the list's font does not reach it.
  if (!bold_) {
    bold_ = canvas.CurrentFont();
    bold_->weight = 700;
  }
  const Rect first = CellOf(info, 0).label;
  const Rect last = CellOf(info, GetColumnCount() - 1).label;
  // The span runs from the first label to the last one, so the icon in front of column 0 lies
  // outside it and is filled separately by the painters.
  const Rect row{first.left, info.rect.top, last.right, info.rect.bottom};
  switch (ui::RowKindOf(GetCellText(info.item, 0))) {
    case ui::RowKind::kGroup: DrawGroupRow(canvas, info, row); break;
    case ui::RowKind::kLine: DrawLineRow(canvas, info, row); break;
    case ui::RowKind::kNormal: DrawCells(canvas, info, row); break;
  }
}

void CMarkupListCtrl::DrawGroupRow(Canvas& canvas, const DrawItemInfo& info, const Rect& row) {
  const RowColours c = ColoursOf(info.selected, ui::kMarkupGroup);
  const plat::ui::CellRects cell = CellOf(info, 0);
  if (!cell.icon.IsEmpty()) canvas.FillRect(cell.icon, c.back);
  const int image = GetItemImage(info.item);
  // The image goes on after the icon's background, or the fill would cover it. A negative index
  // means the row has no image.
  if (image >= 0 && !cell.icon.IsEmpty()) canvas.DrawListImage(Images(), image, cell.icon.left, cell.icon.top, info.selected);
  canvas.FillRect(row, c.back);
  // The font is put back at the end, because DrawCells takes the canvas's current font as the
  // normal one and a left-over bold would spread to later rows.
  const plat::ui::Font normal = canvas.CurrentFont();
  canvas.SetFont(*bold_);
  canvas.SetTransparent(true);
  canvas.SetTextColor(c.text);
  Rect r = row;
  canvas.DrawText(" " + ui::GroupHeading(GetCellText(info.item, 0)) + " ", r, plat::ui::kTextLeft | kCellFlags);
  canvas.SetFont(normal);
}

void CMarkupListCtrl::DrawLineRow(Canvas& canvas, const DrawItemInfo& info, const Rect& row) {
  const plat::ui::CellRects cell = CellOf(info, 0);
  // The line starts one pixel after the icon, or after the cell's left edge when there is none: an
  // icon ending at 18 gives 19. It is one pixel high.
  const int left = (cell.icon.IsEmpty() ? cell.cell.left : cell.icon.right) + 1;
  const int mid = row.top + row.Height() / 2;
  canvas.FillRect({left, mid, row.right, mid + 1}, info.selected ? SystemColor(SysColor::kHighlight) : ui::kMarkupGroup);
}

void CMarkupListCtrl::DrawCells(Canvas& canvas, const DrawItemInfo& info, const Rect& row) {
  (void)row;
  const RowColours c = ColoursOf(info.selected, 0xFFFFFF);
  const plat::ui::CellRects first = CellOf(info, 0);
  const int image = GetItemImage(info.item);
  if (!first.icon.IsEmpty()) {
    canvas.FillRect(first.icon, c.back);
    if (image >= 0) canvas.DrawListImage(Images(), image, first.icon.left, first.icon.top, info.selected);
  }
  const plat::ui::Font normal = canvas.CurrentFont();
  canvas.SetTransparent(true);
  for (int col = 0; col < GetColumnCount(); ++col) {
    Rect label = CellOf(info, col).label;
    // The fill uses the whole label, before a right-aligned cell is narrowed. With a right edge of
    // 100 the background reaches 100 while the text area ends at 96, so no unpainted strip
    // remains.
    canvas.FillRect(label, c.back);
    const ui::CellMarkup m = ui::ParseCellMarkup(GetCellText(info.item, col));
    // The font is set for every cell, which also ends the bold of the cell before.
    canvas.SetFont(m.bold ? *bold_ : normal);
    canvas.SetTextColor(ui::ColourValue(m.colour, c.text));
    // A right-aligned number keeps clear of the next column's text, which starts at its left edge.
    if (GetColumnFormat(col) == plat::ui::ColumnAlign::kRight) label.right -= kRightCellGap;
    canvas.DrawText(" " + m.text + " ", label, AlignFlag(GetColumnFormat(col)) | kCellFlags);
  }
  canvas.SetFont(normal);
}
