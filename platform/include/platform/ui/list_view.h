// The report list view: columns, items with a parameter, text and images per
// cell, selection and focus, hit test, sorting by comparator, large-icon mode
// and owner-drawn rows. Selection changes are told as kItemChanged, the
// deselections before the selections. A list may show rows its owner keeps
// (ListRowSource) instead of items of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/window.h"

namespace plat::ui {

enum class ColumnAlign { kLeft, kRight, kCenter };

// Rectangles of one cell that an owner-drawn row gets (client coordinates).
struct CellRects {
  Rect cell;
  Rect icon;   // empty when the cell has no image
  Rect label;
};

// Rows that the list's owner keeps and the list shows without a copy: the list
// reads a row's texts, its first cell's picture and its parameter whenever it
// needs them. Rows are numbered from 0 in the owner's order.
class ListRowSource {
 public:
  virtual ~ListRowSource() = default;
  virtual int RowCount() const = 0;
  virtual std::string_view RowText(int row, int column) const = 0;
  virtual int RowImage(int row) const = 0;  // -1: none
  virtual std::intptr_t RowParam(int row) const = 0;
};

class ListView : public Window {
 public:
  explicit ListView(std::uint32_t style = 0);
  ~ListView() override;

  int InsertColumn(int index, std::string_view title, ColumnAlign align, int width);
  int ColumnCount() const;
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  // Title and alignment of an existing column (its cells follow the alignment).
  void SetColumn(int column, std::string_view title, ColumnAlign align);
  std::string ColumnTitle(int column) const;
  ColumnAlign ColumnAlignment(int column) const;
  void DeleteColumn(int column);

  // Inserts an item (its first cell) with a parameter; returns its index.
  int InsertItem(int index, std::string_view text, std::intptr_t param, int image = -1);
  // Appends `count` items as InsertItem and SetItemText would, in one step: fill
  // gives item i's cell texts from the first column on (they are copied before
  // the next call) and returns its parameter.
  void AppendItems(int count, const std::function<std::intptr_t(int item, std::vector<std::string_view>& cells)>& fill);
  // Shows the source's rows in its order in place of all items, as
  // DeleteAllItems and AppendItems would (the selection is given up). The
  // source's rows must stay as they are until SetRowSource or DeleteAllItems
  // is called again, with two exceptions: rows changed in place, which
  // RedrawItems shows, and the order of the rows, which the owner may change
  // to the one on screen after a sort (the list finds its rows again by their
  // parameters). The list keeps the parameters as shown; what else it needs of
  // the data the source refers to must live as long as the list. Any other
  // change of the items (SetItemText, InsertItem ...) first copies the rows
  // into the list's own items.
  void SetRowSource(std::unique_ptr<ListRowSource> source);
  // Draws the items again, with their texts and pictures read anew.
  void RedrawItems(int first, int last);
  void SetItemText(int item, int column, std::string_view text);
  std::string ItemText(int item, int column) const;
  // The cell's text without a copy; valid until the list next changes.
  std::string_view ItemTextView(int item, int column) const;
  void SetItemImage(int item, int column, int image);
  int ItemImage(int item, int column) const;
  std::intptr_t ItemParam(int item) const;
  int FindParam(std::intptr_t param) const;  // -1 when none has it
  void DeleteItem(int item);
  void DeleteAllItems();
  int ItemCount() const;

  void SetSmallImages(const ImageList& images);
  void SetLargeImages(const ImageList& images);

  unsigned ItemState(int item) const;  // kItemSelected | kItemFocused
  void SetItemState(int item, unsigned state, unsigned mask);
  int NextSelected(int after) const;   // -1: from the start; -1 when none follows
  int SelectedCount() const;
  int SelectionMark() const;
  void SetSelectionMark(int item);
  void EnsureVisible(int item);

  // Item under a client point, -1 for none.
  int HitTest(Point p) const;
  Rect ItemRect(int item) const;
  CellRects CellRectsOf(int item, int column) const;
  int StringWidth(std::string_view text) const;
  // The width the rows are shown in: inside the frame and beside the vertical
  // scroll bar while the list is shown (the client width before).
  int ViewWidth() const;

  // Sorts the items with a comparator of their parameters (negative: a before b).
  void SortItems(const std::function<int(std::intptr_t a, std::intptr_t b)>& compare);
  // Puts the items into the order given: order[new index] = old index, each
  // item named once (else nothing changes). The selection goes along as in a sort.
  void SetItemOrder(const std::vector<int>& order);

  // Large icons on a regular grid (the spacing follows from the icon size and
  // two label lines), arranged from the top.
  void SetIconMode(bool icons);
  void ArrangeTop();
  // One-click activation in icon mode: the item under the mouse is drawn hot
  // (underlined label) with the pointing hand; a click selects and tells kItemClick.
  void SetHotTracking(bool on);
  int HotItem() const;  // -1: none
  int HorizontalScroll() const;
  void SetHorizontalScroll(int pixels);
  // Rows are drawn by OnDrawItem (info.item is the row) when set.
  void SetOwnerDraw(bool owner_draw);

  struct Model;

 private:
  void ApplyStyle();
  Model* model_;
};

}  // namespace plat::ui
