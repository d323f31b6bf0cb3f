// The report list's columns, widths, items, sorting, selection notice and context menu.
#include "ui/list_ctrl_ex.h"

#include <algorithm>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/menu.h"
#include "ui/list_ctrl_ex_layout.h"
#include "ui/list_ctrl_ex_sort.h"
#include "ui/theme.h"

using plat::ui::ColumnAlign;
using plat::ui::Notification;
using plat::ui::Notify;

namespace ui {

// Runs a report list whose columns are fitted to the window and can be mirrored by a footer bar of
// sums. widths_ holds the wanted widths, from content, titles or footer texts; FitColumnsToClient
// turns them into screen widths for list and footer and leaves widths_ as it was, so each resize
// starts from the same numbers. types_ holds a sort type per column, which SortItems uses.
// OnOwnNotify turns the list's notices into sorting, selection messages, the context menu and
// footer scrolling. SetColumnCount has to come first, as it sizes both arrays.
int FooterAlignOf(ColumnAlign format) {
  return format == ColumnAlign::kRight ? 2 : format == ColumnAlign::kCenter ? 1 : 0;
}

}  // namespace ui

CListCtrlEx::CListCtrlEx(std::uint32_t style) : plat::ui::ListView(style) {}

void CListCtrlEx::ApplyReportStyles() { AddStyle(plat::ui::kListViewShowSelAlways); }

void CListCtrlEx::EnableOneClickActivate() {
  AddStyle(plat::ui::kListViewOneClick);
  SetHotTracking(true);
}

// Resets the sort types and wanted widths of all columns, also of those that stay. Surplus columns
// are removed from the right, and missing ones are added empty with width 0.
void CListCtrlEx::SetColumnCount(int n) {
  n = std::max(n, 0);
  if (footer_) {
    // The footer has a fixed capacity, so with a footer attached the list is held to that count
    // too.
    n = std::min(n, CListFooterCtrl::kMaxColumns);
    footer_->SetColumnCount(n);
    for (int i = 0; i < n; ++i) footer_->SetColumnText(i, "", false);
  }
  types_.assign(static_cast<std::size_t>(n), 0);
  widths_.assign(static_cast<std::size_t>(n), 0);
  while (ColumnCount() > n) DeleteColumn(ColumnCount() - 1);
  while (ColumnCount() < n) InsertColumn(ColumnCount(), "", ColumnAlign::kLeft, 0);
}

int CListCtrlEx::SetColumn(int column, std::string_view title, ColumnAlign format, int sort_type) {
  if (column < 0 || column >= ColumnCount()) return 0;
  // Guards the index into types_. A column outside the range is still given its title and format.
  if (column < GetColumnCount()) types_[static_cast<std::size_t>(column)] = sort_type;
  plat::ui::ListView::SetColumn(column, title, format);
  if (footer_) footer_->SetColumnAlign(column, ui::FooterAlignOf(format));
  return 1;
}

void CListCtrlEx::SetColumnFormat(int column, ColumnAlign format) {
  if (column < 0 || column >= ColumnCount()) return;
  // The base call sets title and format together, so the present title is passed back to keep it.
  plat::ui::ListView::SetColumn(column, ColumnTitle(column), format);
  if (footer_) footer_->SetColumnAlign(column, ui::FooterAlignOf(format));
}

void CListCtrlEx::SetColumnType(int column, int sort_type) {
  if (column >= 0 && column < GetColumnCount()) types_[static_cast<std::size_t>(column)] = sort_type;
}

void CListCtrlEx::SetColumnTitlesRes(int first_string_id) {
  for (int i = 0; i < GetColumnCount(); ++i) {
    // Titles come from consecutive string ids: with a first id of 100, column 2 reads 102. A
    // missing string leaves its column as it was; a found one also sets left alignment and sort
    // type 0.
    const std::string title = ui::ResourceModule().LoadString(first_string_id + i);
    if (!title.empty()) SetColumn(i, title, ColumnAlign::kLeft, 0);
  }
}

void CListCtrlEx::SetContextMenu(int menu_id, plat::ui::Window* command_window) {
  menu_id_ = menu_id;
  command_window_ = command_window;
}

// The colour depth only chose the bitmap format; every depth loads alike.
void CListCtrlEx::LoadImageList(int bitmap_id, int color_depth) {
  (void)color_depth;
  images_ = plat::ui::ImageList(ui::ResourceModule().LoadBitmap(bitmap_id), 16, 0x800080);
  SetSmallImages(images_);
}

void CListCtrlEx::LoadLargeImageList(int bitmap_id, int color_depth, int image_cx, int image_cy) {
  (void)color_depth;
  (void)image_cy;
  images_ = plat::ui::ImageList(ui::ResourceModule().LoadBitmap(bitmap_id), image_cx, 0x800080);
  SetLargeImages(images_);
}

// The first column's texts stand after the room its rows keep for their
// picture, so that room comes on top of the text's. A long list is fitted to
// the texts that can be the widest (ui::RowsToMeasure).
void CListCtrlEx::FitColumnsToContent(int stretch_column) {
  for (int c = 0; c < GetColumnCount(); ++c) {
    int w = StringWidth(GetColumnTitle(c));
    // RowsToMeasure picks rows by text length, so in a long list only the picked rows need the
    // measuring of their pixel width.
    const auto length = [&](int i) { return DisplayTextView(i, c).size(); };
    for (int i : ui::RowsToMeasure(ItemCount(), length)) w = std::max(w, StringWidth(DisplayTextView(i, c)));
    w += 32;
    // Row 0 stands for all rows here, and an empty list has no row to ask. If the label starts 20
    // pixels into the cell, the first column grows by 20.
    if (c == 0 && ItemCount() > 0) {
      const plat::ui::CellRects first = CellRectsOf(0, 0);
      w += first.label.left - first.cell.left;
    }
    // The two extra letters leave the sum some room on top of its own width.
    if (footer_) w = std::max(w, StringWidth(footer_->GetColumnText(c) + "XX"));
    widths_[static_cast<std::size_t>(c)] = w;
    WidenForFooter(c);
  }
  stretch_ = stretch_column;
  // Negative sizes ask for the current view width. widths_ and stretch_ must both be set by now,
  // as the fitting reads them.
  FitColumnsToClient(-1, -1);
  Invalidate();
  if (footer_) footer_->Invalidate();
}

void CListCtrlEx::SetColumnWidthsFromTitles(int stretch_column, const std::vector<std::string>* texts) {
  // Without sample texts the columns are fitted to their real content instead.
  if (!texts) {
    FitColumnsToContent(stretch_column);
    return;
  }
  for (int c = 0; c < GetColumnCount(); ++c) {
    // Columns beyond the given texts count as empty and get only the padding, unless the footer
    // needs more.
    const std::string text = c < static_cast<int>(texts->size()) ? (*texts)[static_cast<std::size_t>(c)] : std::string();
    widths_[static_cast<std::size_t>(c)] = StringWidth(text) + (c == 0 ? 30 : 14);
    WidenForFooter(c);
  }
  stretch_ = stretch_column;
  FitColumnsToClient(-1, -1);
  Invalidate();
  if (footer_) footer_->Invalidate();
}

void CListCtrlEx::SetFooterBar(CListFooterCtrl* footer) {
  // The old footer's callback captures this list, so it is taken off before the pointer is
  // replaced. A null footer simply detaches.
  if (footer_) footer_->SetTextChanged(nullptr);
  footer_ = footer;
  if (footer_) footer_->SetTextChanged([this](int column) { FooterTextChanged(column); });
}

// The sum texts are set after the widths (a sum can outgrow its sample text).
bool CListCtrlEx::WidenForFooter(int column) {
  if (!footer_ || column < 0 || column >= GetColumnCount()) return false;
  int& width = widths_[static_cast<std::size_t>(column)];
  const int needed = footer_->WidthForText(column);
  // Widens only: a shorter sum does not make the column shrink again, so columns do not jump as
  // sums change.
  if (width >= needed) return false;
  width = needed;
  return true;
}

// Widths not fitted yet (all 0) are left to the fitting that follows.
void CListCtrlEx::FooterTextChanged(int column) {
  // Also true when there are no columns at all.
  if (std::all_of(widths_.begin(), widths_.end(), [](int w) { return w == 0; })) return;
  // A refit is needed only when the wanted width really grew.
  if (WidenForFooter(column)) FitColumnsToClient(-1, -1);
}

void CListCtrlEx::FitColumnsToClient(int cx, int cy) {
  (void)cy;
  if (cx < 0) cx = ViewWidth();
  const std::vector<int> fitted = ui::FitColumnWidths(widths_, stretch_, cx);
  // An empty result means there was nothing to fit, for instance while the view has no width, so
  // the present widths stay.
  if (fitted.empty()) return;
  if (footer_) footer_->SetScrollOffset(0);
  for (int c = 0; c < static_cast<int>(fitted.size()) && c < ColumnCount(); ++c) {
    const int w = fitted[static_cast<std::size_t>(c)];
    // Columns that already have the right width are left alone, which spares the list needless
    // changes.
    if (ColumnWidth(c) != w) SetColumnWidth(c, w);
    if (footer_) footer_->SetColumnWidth(c, w);
  }
}

int CListCtrlEx::InsertItem(std::string_view text, std::intptr_t param, int index) {
  return plat::ui::ListView::InsertItem(index, text, param);
}

int CListCtrlEx::InsertItemRes(int string_id, std::intptr_t param, int index) {
  return InsertItem(ui::ResourceModule().LoadString(string_id), param, index);
}

void CListCtrlEx::SetItemTextImage(int item, int column, std::string_view text, int image) {
  SetItemText(item, column, text);
  // A negative image index leaves the cell's picture unchanged.
  if (image >= 0) SetItemImage(item, column, image);
}

void CListCtrlEx::SelectOnly(int item) {
  if (item < 0 || item >= ItemCount()) return;
  using plat::ui::kItemFocused;
  using plat::ui::kItemSelected;
  // The wanted row is skipped rather than cleared and set again, so a row that is already selected
  // causes no deselect notice of its own.
  for (int r = NextSelected(-1); r >= 0; r = NextSelected(r))
    if (r != item) SetItemState(r, 0, kItemSelected);
  SetItemState(item, kItemSelected | kItemFocused, kItemSelected | kItemFocused);
  UpdateNow();
}

// Start with a cursor of -1 and call until the result is negative. The cursor takes each result,
// so the next call goes on behind it; a null cursor gives the first selected row.
int CListCtrlEx::FindNextSelected(int* cursor) const {
  const int found = NextSelected(cursor ? *cursor : -1);
  if (cursor) *cursor = found;
  return found;
}

// Gives the item parameters in the order now on screen, so rows kept elsewhere can be put in the
// same order after a sort.
std::vector<std::intptr_t> CListCtrlEx::ItemOrder() const {
  std::vector<std::intptr_t> order;
  order.reserve(static_cast<std::size_t>(ItemCount()));
  for (int i = 0; i < ItemCount(); ++i) order.push_back(ItemParam(i));
  return order;
}

void CListCtrlEx::SortItems(int column) {
  // -1 sorts again by the column used last, for example after items were added.
  if (column != -1) sort_column_ = column;
  // A column without a stored type is sorted as type 0.
  const int type = GetColumnCount() == 0 ? 0 : (sort_column_ < GetColumnCount() ? types_[static_cast<std::size_t>(sort_column_)] : 0);
  // Each item's text read once; the items then take their places.
  const std::vector<std::size_t> order = ui::SortedOrder(
      static_cast<std::size_t>(ItemCount()), [&](std::size_t i) { return DisplayTextView(static_cast<int>(i), sort_column_); },
      type);
  SetItemOrder(std::vector<int>(order.begin(), order.end()));
}

std::string CListCtrlEx::GetDisplayText(int item, int column) const { return GetCellText(item, column); }
std::string_view CListCtrlEx::DisplayTextView(int item, int column) const { return ItemTextView(item, column); }

int CListCtrlEx::MeasureText(plat::ui::Canvas& canvas, std::string_view text) const { return canvas.TextExtent(text).cx; }

bool CListCtrlEx::OnOwnNotify(Notification& n) {
  switch (n.code) {
    case Notify::kItemChanged:
      // The exclusive or is non-zero only where the selected bit flipped, so a mere change of
      // focus posts nothing. Deselecting row 2 posts -1, and selecting row 5 posts 5.
      if (((n.old_state ^ n.new_state) & plat::ui::kItemSelected) && Parent()) {
        const int item = (n.new_state & plat::ui::kItemSelected) ? n.item : -1;
        plat::ui::PostMessageTo(*Parent(), plat::ui::kMsgListSelChange, item, Id());
      }
      return true;
    case Notify::kColumnClick:
      // Sorted first, then the parent hears of it, so whoever keeps the rows
      // elsewhere can follow the order now on screen.
      SortItems(n.sub_item);
      return false;
    case Notify::kItemRightClick:
      // Without a menu the click is left unhandled.
      if (menu_id_ == 0) return false;
      ShowContextMenu(n);
      return true;
    case Notify::kHScroll:
      if (footer_) {
        // delta is used as the footer's new offset as it stands, not added to the old one. The
        // footer is redrawn at once to keep step with the columns above it.
        footer_->SetScrollOffset(n.delta);
        footer_->Invalidate();
        footer_->UpdateNow();
      }
      return false;
    default: return false;
  }
}

void CListCtrlEx::ShowContextMenu(const Notification& n) {
  // A click beside the rows has a negative item and leaves the mark where it was.
  if (n.item >= 0) SetSelectionMark(n.item);
  const plat::ui::MenuResource* res = ui::ResourceModule().FindMenu(menu_id_);
  plat::ui::Window* target = ContextMenuTarget();
  if (!res || !target) return;
  // The popup is the first submenu of the resource. The click point is relative to the list and is
  // converted to screen coordinates.
  plat::ui::Menu(*res).SubMenu(0).TrackPopup(ClientToScreen(n.point), *target);
}

// The columns fit the width the rows are shown in, whichever size was told
// (the list's own or its rows' area when a scroll bar comes or goes).
void CListCtrlEx::OnSize(int cx, int cy) {
  (void)cx;
  // Sizes can arrive before any columns are set up; there is nothing to fit then.
  if (GetColumnCount() > 0 && !widths_.empty()) FitColumnsToClient(-1, cy);
}

void CListCtrlEx::OnDestroy() { images_ = plat::ui::ImageList(); }
