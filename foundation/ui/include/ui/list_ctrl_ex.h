// The report list of the suite: typed columns that sort numbers, dates and
// times correctly, column widths that follow the window width, an optional sum
// row, a context menu, a selection notice to the parent (kMsgListSelChange,
// item or -1, the list's id) and printing of the whole list. A click on a
// column heading sorts the items and is then told to the parent as
// kColumnClick; items keep their parameter, so the parent finds its rows by it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/list_view.h"
#include "ui/list_footer_ctrl.h"
#include "ui/skin.h"

namespace plat::ui { class Canvas; }

class CListCtrlEx : public plat::ui::ListView {
 public:
  static constexpr int kHeadingRow = -1;
  static constexpr int kFooterRow = -2;

  explicit CListCtrlEx(std::uint32_t style = 0);

  // The report styles: the selection shows also without the focus.
  void ApplyReportStyles();
  void EnableOneClickActivate();

  // Columns. A list with a sum row keeps at most its 20 columns.
  void SetColumnCount(int n);
  int GetColumnCount() const { return static_cast<int>(types_.size()); }
  int SetColumn(int column, std::string_view title, plat::ui::ColumnAlign format, int sort_type);
  void SetColumnFormat(int column, plat::ui::ColumnAlign format);
  void SetColumnType(int column, int sort_type);
  void SetColumnTitlesRes(int first_string_id);
  // The sum row follows the columns; a column is at least as wide as its sum
  // text needs, so that no digit of a sum is cut.
  void SetFooterBar(CListFooterCtrl* footer);
  CListFooterCtrl* FooterBar() const { return footer_; }
  // Commands of the menu's first popup go to the window (the parent when nullptr).
  void SetContextMenu(int menu_id, plat::ui::Window* command_window);
  int ContextMenuId() const { return menu_id_; }
  // The window the context menu's commands go to; nullptr without a parent.
  plat::ui::Window* ContextMenuTarget() const { return command_window_ ? command_window_ : Parent(); }
  void LoadImageList(int bitmap_id, int color_depth);
  void LoadLargeImageList(int bitmap_id, int color_depth, int image_cx, int image_cy);

  // Widths.
  void FitColumnsToContent(int stretch_column);
  // Without texts as FitColumnsToContent; else from the width of each text.
  void SetColumnWidthsFromTitles(int stretch_column, const std::vector<std::string>* texts);
  // Negative sizes mean the client size.
  void FitColumnsToClient(int cx, int cy);
  const std::vector<int>& RelativeWidths() const { return widths_; }

  // Items.
  int InsertItem(std::string_view text, std::intptr_t param, int index = -1);
  int InsertItemRes(int string_id, std::intptr_t param, int index = -1);
  void SetItemTextImage(int item, int column, std::string_view text, int image);
  using plat::ui::ListView::SetItemImage;
  void SetItemImage(int item, int image) { SetItemImage(item, 0, image); }
  int GetItemImage(int item) const { return ItemImage(item, 0); }
  std::string GetColumnTitle(int column) const { return ColumnTitle(column); }
  // The full cell text (exports and printouts see all of it).
  std::string GetCellText(int item, int column) const { return ItemText(item, column); }
  plat::ui::ColumnAlign GetColumnFormat(int column) const { return ColumnAlignment(column); }
  bool IsSelected(int item) const { return (ItemState(item) & plat::ui::kItemSelected) != 0; }
  void SelectOnly(int item);
  // The first selected item after *cursor (from item 0 without a cursor); the cursor takes it.
  int FindNextSelected(int* cursor) const;
  int FindItemByData(std::intptr_t param) const { return FindParam(param); }
  // The parameters of the items from the top: the order on screen.
  std::vector<std::intptr_t> ItemOrder() const;

  // Sorts ascending by the column's type (type 5 descends); -1 keeps the sort column.
  void SortItems(int column);
  int SortColumn() const { return sort_column_; }

  // Prints every item and the sum row; margins in 1/25 inch (all 0: the printable
  // area). 1 when printed, 0 for an empty list, a cancelled dialog or a failed page.
  int Print(const std::string& title, int orientation, int font_points, int left, int top, int right, int bottom);

  // The text as shown; here the raw cell text.
  virtual std::string GetDisplayText(int item, int column) const;
  // The same text as a view into the list's row (valid until the list changes),
  // for sorting and fitting without a copy per cell.
  virtual std::string_view DisplayTextView(int item, int column) const;
  // One printed row (kHeadingRow, kFooterRow or an item).
  virtual void PrintRow(plat::ui::Canvas& canvas, const plat::ui::Rect& row, const std::vector<int>& widths, int gap, int item,
                        bool shade);
  virtual int MeasureText(plat::ui::Canvas& canvas, std::string_view text) const;
  void PrintPageHeader(plat::ui::Canvas& canvas, const plat::ui::Rect& line, const std::string& title, int page, int pages);
  void PrintSeparator(plat::ui::Canvas& canvas, const plat::ui::Rect& line);

  bool OnOwnNotify(plat::ui::Notification& n) override;
  void OnSize(int cx, int cy) override;
  void OnDestroy() override;

 protected:
  const plat::ui::ImageList& Images() const { return images_; }
  // The column texts of a printed row, and their alignments.
  std::vector<std::string> RowTexts(int item) const;
  void DrawPrintedTexts(plat::ui::Canvas& canvas, const plat::ui::Rect& row, const std::vector<int>& widths, int gap,
                        const std::vector<std::string>& texts, bool centred);

 private:
  void ShowContextMenu(const plat::ui::Notification& n);
  std::vector<int> PrintColumnWidths(plat::ui::Canvas& canvas, int gap);
  bool WidenForFooter(int column);
  void FooterTextChanged(int column);

  plat::ui::ImageList images_;
  std::vector<int> types_;
  std::vector<int> widths_;
  int stretch_ = -1;
  int sort_column_ = 0;
  CListFooterCtrl* footer_ = nullptr;
  int menu_id_ = 0;
  plat::ui::Window* command_window_ = nullptr;
};

namespace ui {

// Puts a report list of class T in place of the dialog's list view with the id.
template <class T = CListCtrlEx>
T* SubclassListCtrl(plat::ui::Window& parent, int id) {
  T* list = SubclassDlgItem(parent, id, std::make_unique<T>());
  if (list) list->ApplyReportStyles();
  return list;
}

// The sum row's alignment of a column format: right 2, centred 1, else 0.
int FooterAlignOf(plat::ui::ColumnAlign format);

}  // namespace ui
