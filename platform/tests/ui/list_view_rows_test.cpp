// The report list's row store and measuring: items appended at once read as
// items inserted one by one, cells follow inserted and deleted columns, an
// owner's rows read as items, text widths are the font's own, and owner-drawn
// rows are as high as the others.
#include <QFontMetrics>
#include <QScrollBar>
#include <QTreeView>
#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/list_view.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::WidgetOf;

std::vector<std::string> RowOf(const ListView& list, int item) {
  std::vector<std::string> cells;
  for (int c = 0; c < list.ColumnCount(); ++c) cells.push_back(list.ItemText(item, c));
  return cells;
}

TEST(ListViewRows, AppendedItemsReadAsInsertedOnesAndCellsFollowTheirColumns) {
  CustomWindow parent;
  auto* one = parent.Add(std::make_unique<ListView>(0), {0, 0, 300, 180});
  auto* bulk = parent.Add(std::make_unique<ListView>(0), {0, 0, 300, 180});
  const std::vector<std::vector<std::string>> rows = {
      {"Müller", "", "80331 München"}, {"", "Anna"}, {std::string(200, 'x'), "Łódź", ""}, {}};
  for (ListView* l : {one, bulk})
    for (const char* t : {"Name", "Vorname", "Stadt"}) l->InsertColumn(l->ColumnCount(), t, ColumnAlign::kLeft, 80);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int item = one->InsertItem(-1, rows[i].empty() ? "" : rows[i][0], static_cast<std::intptr_t>(i + 7));
    for (std::size_t c = 1; c < rows[i].size(); ++c) one->SetItemText(item, static_cast<int>(c), rows[i][c]);
  }
  bulk->AppendItems(static_cast<int>(rows.size()), [&](int i, std::vector<std::string_view>& cells) {
    for (const std::string& t : rows[static_cast<std::size_t>(i)]) cells.push_back(t);
    return static_cast<std::intptr_t>(i + 7);
  });
  for (ListView* l : {one, bulk}) {
    ASSERT_EQ(l->ItemCount(), 4);
    EXPECT_EQ(RowOf(*l, 0), (std::vector<std::string>{"Müller", "", "80331 München"}));
    EXPECT_EQ(RowOf(*l, 1), (std::vector<std::string>{"", "Anna", ""}));
    EXPECT_EQ(RowOf(*l, 2), (std::vector<std::string>{std::string(200, 'x'), "Łódź", ""}));
    EXPECT_EQ(RowOf(*l, 3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(l->ItemParam(2), 9);
    EXPECT_EQ(l->FindParam(10), 3);
    // A column put in front of the second moves the cells behind it; a deleted one takes its cells along.
    l->InsertColumn(1, "Anrede", ColumnAlign::kLeft, 40);
    l->SetItemText(0, 1, "Herr");
    EXPECT_EQ(RowOf(*l, 0), (std::vector<std::string>{"Müller", "Herr", "", "80331 München"}));
    EXPECT_EQ(RowOf(*l, 1), (std::vector<std::string>{"", "", "Anna", ""}));
    l->DeleteColumn(0);
    EXPECT_EQ(RowOf(*l, 0), (std::vector<std::string>{"Herr", "", "80331 München"}));
    EXPECT_EQ(RowOf(*l, 2), (std::vector<std::string>{"", "Łódź", ""}));
    l->SetItemText(2, 0, "längerer Text als vorher");
    l->SetItemText(2, 0, "kurz");
    EXPECT_EQ(RowOf(*l, 2), (std::vector<std::string>{"kurz", "Łódź", ""}));
    EXPECT_EQ(l->ItemText(2, 5), "");
    EXPECT_EQ(l->ItemText(9, 0), "");
  }
}

// Rows an owner keeps in a vector and changes as a view model does.
struct OwnerRow {
  std::vector<std::string> cells;
  int image = -1;
  std::intptr_t param = 0;
};

class OwnerRows : public ListRowSource {
 public:
  explicit OwnerRows(const std::vector<OwnerRow>& rows) : rows_(rows) {}
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  std::string_view RowText(int row, int column) const override {
    const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)].cells;
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string_view();
  }
  int RowImage(int row) const override { return rows_[static_cast<std::size_t>(row)].image; }
  std::intptr_t RowParam(int row) const override { return rows_[static_cast<std::size_t>(row)].param; }

 private:
  const std::vector<OwnerRow>& rows_;
};

// The list reads the owner's rows as they are now, in the order it shows them.
TEST(ListViewRows, AnOwnersRowsReadAsItemsThroughSortsReordersAndChanges) {
  CustomWindow parent;
  auto* list = parent.Add(std::make_unique<ListView>(0), {0, 0, 300, 180});
  for (const char* t : {"Name", "Stadt"}) list->InsertColumn(list->ColumnCount(), t, ColumnAlign::kLeft, 80);
  std::vector<OwnerRow> rows = {{{"Meier", "Köln"}, 3, 10}, {{"Abel"}, -1, 11}, {{"Zorn", "Ulm"}, -1, 12}};
  list->InsertItem(0, "alt", 99);
  list->SetItemState(0, kItemSelected, kItemSelected);
  list->SetRowSource(std::make_unique<OwnerRows>(rows));
  EXPECT_EQ(list->NextSelected(-1), -1);  // the items it replaced took their selection along
  ASSERT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(RowOf(*list, 0), (std::vector<std::string>{"Meier", "Köln"}));
  EXPECT_EQ(RowOf(*list, 1), (std::vector<std::string>{"Abel", ""}));
  EXPECT_EQ(list->ItemImage(0, 0), 3);
  EXPECT_EQ(list->ItemImage(0, 1), -1);
  EXPECT_EQ(list->ItemParam(2), 12);
  EXPECT_EQ(list->FindParam(11), 1);
  // A sort moves the items, not the owner's rows; the selection goes along.
  list->SetItemState(0, kItemSelected, kItemSelected);
  list->SetItemState(2, kItemSelected, kItemSelected);
  list->SetItemOrder({1, 0, 2});
  list->SetItemOrder({0, 0, 2});  // not each item once: nothing moves
  EXPECT_EQ(RowOf(*list, 0), (std::vector<std::string>{"Abel", ""}));
  EXPECT_EQ(list->ItemImage(1, 0), 3);
  EXPECT_EQ(list->NextSelected(-1), 1);
  EXPECT_EQ(list->NextSelected(1), 2);
  EXPECT_EQ(list->NextSelected(2), -1);
  EXPECT_EQ(rows[0].cells[0], "Meier");
  // The owner takes the order on screen; the list finds its rows again.
  std::swap(rows[0], rows[1]);
  EXPECT_EQ(RowOf(*list, 0), (std::vector<std::string>{"Abel", ""}));
  EXPECT_EQ(RowOf(*list, 1), (std::vector<std::string>{"Meier", "Köln"}));
  EXPECT_EQ(list->ItemImage(1, 0), 3);
  // A row rewritten in place is read anew.
  rows[2].cells[1] = "Berlin";
  list->RedrawItems(2, 2);
  EXPECT_EQ(list->ItemText(2, 1), "Berlin");
  // Any other change makes the rows the list's own first.
  list->SetItemText(0, 1, "Bonn");
  rows[1].cells[0] = "geändert";
  EXPECT_EQ(RowOf(*list, 0), (std::vector<std::string>{"Abel", "Bonn"}));
  EXPECT_EQ(RowOf(*list, 1), (std::vector<std::string>{"Meier", "Köln"}));
  EXPECT_EQ(list->ItemImage(1, 0), 3);
  EXPECT_EQ(list->ItemParam(2), 12);
  // A row the owner dropped before showing its rows again reads empty; its parameter stays.
  list->SetRowSource(std::make_unique<OwnerRows>(rows));
  rows.pop_back();
  EXPECT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(RowOf(*list, 2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(list->ItemParam(2), 12);
  EXPECT_EQ(RowOf(*list, 1), (std::vector<std::string>{"geändert", "Köln"}));
  list->DeleteAllItems();
  EXPECT_EQ(list->ItemCount(), 0);
}

// Letters and pairs measured once give the width the whole text has: kerned
// pairs, ligatures, letters beyond Latin-1 and control characters; again after
// the list gets another font.
TEST(ListViewRows, TextWidthsAreTheFontsOwn) {
  CustomWindow parent;
  auto* list = parent.Add(std::make_unique<ListView>(0), {0, 0, 300, 180});
  const char* texts[] = {"",          "Müller GmbH",    "AVATAR Tee Yves",   "Straße 12, Öl",  "office fluffig ffi",
                         "Łódź Kovač", "12,50 € netto", "Tab\there",         "W.A. Tölz-Vöhr", "«Ärger» ¼ ½ ÿ"};
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      Font big;
      big.points = 14;
      big.weight = 700;
      list->SetFont(big);
    }
    const QFontMetrics metrics(WidgetOf(*list)->findChild<QTreeView*>()->font());
    for (const char* t : texts)
      EXPECT_EQ(list->StringWidth(t), metrics.horizontalAdvance(QString::fromUtf8(t))) << t << " round " << round;
  }
}

class DrawnList : public ListView {
 public:
  DrawnList() : ListView(kListViewOwnerDraw) {}
};

int RowHeight(const ListView& list) {
  auto* view = WidgetOf(list)->findChild<QTreeView*>();
  return view->visualRect(view->model()->index(0, 0)).height();
}

// A list that counts its drawn rows and keeps the last width it was told.
class CountingList : public ListView {
 public:
  CountingList() : ListView(kListViewOwnerDraw) {}
  void OnDrawItem(Canvas&, const DrawItemInfo&) override { ++drawn; }
  void OnSize(int cx, int) override { told_width = cx; }
  int drawn = 0;
  int told_width = 0;
};

// Rows are drawn once, at their last column: a changed first cell still
// redraws its row, else the cell would stay empty until the next full repaint.
TEST(ListViewRows, AChangedCellRedrawsItsOwnerDrawnRow) {
  CustomWindow parent;
  WidgetOf(parent)->resize(320, 200);
  auto* list = parent.Add(std::make_unique<CountingList>(), {0, 0, 300, 180});
  list->InsertColumn(0, "Name", ColumnAlign::kLeft, 120);
  list->InsertColumn(1, "Ort", ColumnAlign::kLeft, 120);
  list->InsertItem(0, "Meier", 1);
  WidgetOf(parent)->show();
  ProcessPendingEvents();
  for (int column : {0, 1}) {
    list->drawn = 0;
    list->SetItemText(0, column, "Schulz " + std::to_string(column));
    ProcessPendingEvents();
    EXPECT_GT(list->drawn, 0) << "column " << column;
  }
}

// The rows are shown beside the vertical scroll bar, and the bar's coming is
// told as a size change.
TEST(ListViewRows, ViewWidthLeavesOutTheVerticalScrollBar) {
  CustomWindow parent;
  WidgetOf(parent)->resize(320, 200);
  auto* list = parent.Add(std::make_unique<CountingList>(), {0, 0, 300, 180});
  list->InsertColumn(0, "Name", ColumnAlign::kLeft, 120);
  WidgetOf(parent)->show();
  ProcessPendingEvents();
  const int without_bar = list->ViewWidth();
  for (int i = 0; i < 40; ++i) list->InsertItem(i, "Meier " + std::to_string(i), i + 1);
  ProcessPendingEvents();  // the rows are laid out
  ProcessPendingEvents();  // the scroll bar comes
  const QScrollBar* bar = WidgetOf(*list)->findChild<QTreeView*>()->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(list->ViewWidth(), without_bar - bar->width());
  EXPECT_EQ(list->told_width, without_bar - bar->width());
}

// Owner-drawn rows are as high as rows with small pictures (18 pixels) and
// grow with a larger font given after the list was made.
TEST(ListViewRows, OwnerDrawnRowsAreAsHighAsPictureRowsAndFollowTheFont) {
  CustomWindow parent;
  WidgetOf(parent)->resize(320, 200);
  auto* list = parent.Add(std::make_unique<DrawnList>(), {0, 0, 300, 180});
  list->InsertColumn(0, "Name", ColumnAlign::kLeft, 120);
  list->InsertItem(0, "Meier", 1);
  WidgetOf(parent)->show();
  ProcessPendingEvents();
  EXPECT_EQ(RowHeight(*list), 18);
  Font big;
  big.points = 20;
  list->SetFont(big);
  ProcessPendingEvents();
  const int font_height = QFontMetrics(WidgetOf(*list)->findChild<QTreeView*>()->font()).height();
  EXPECT_EQ(RowHeight(*list), font_height + 4);
}

}  // namespace
}  // namespace plat::ui
