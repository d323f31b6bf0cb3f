// The report list view and the item lists: selection notices in Win32 order,
// parameters, sorting by comparator, hit test, owner-drawn rows; combo and
// list boxes with item data and check lists.
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_clicks.h"
#include "platform/ui/list_view.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::WidgetOf;

class Parent : public CustomWindow {
 public:
  std::vector<std::string> log;
  bool OnNotify(Notification& n) override {
    if (n.code == Notify::kItemChanged)
      log.push_back(std::to_string(n.item) + ((n.new_state & kItemSelected) ? "+" : "-"));
    if (n.code == Notify::kColumnClick) log.push_back("col " + std::to_string(n.sub_item));
    if (n.code == Notify::kItemDoubleClick) log.push_back("dbl " + std::to_string(n.item));
    return true;
  }
};

class DrawnList : public ListView {
 public:
  DrawnList() : ListView(kListViewOwnerDraw | kListViewSingleSel) {}
  std::vector<int> rows_drawn;
  void OnDrawItem(Canvas&, const DrawItemInfo& info) override { rows_drawn.push_back(info.item); }
};

struct Fixture {
  Parent parent;
  DrawnList* list;
  Fixture() {
    WidgetOf(parent)->resize(320, 200);
    list = parent.Add(std::make_unique<DrawnList>(), {0, 0, 300, 180});
    list->InsertColumn(0, "Name", ColumnAlign::kLeft, 120);
    list->InsertColumn(1, "Betrag", ColumnAlign::kRight, 80);
    const char* names[] = {"Meier", "Albers", "Zander"};
    for (int i = 0; i < 3; ++i) {
      list->InsertItem(i, names[i], 100 + i);
      list->SetItemText(i, 1, std::to_string(i * 10));
    }
    WidgetOf(parent)->show();
  }
};

// Every column's cells take its alignment, the first one too: quantities in a
// right-aligned first column stand under their title.
TEST(ListView, CellsFollowTheirColumnsAlignmentTheFirstToo) {
  Parent parent;
  auto* list = parent.Add(std::make_unique<ListView>(0), {0, 0, 300, 180});
  list->InsertColumn(0, "Anzahl", ColumnAlign::kRight, 60);
  list->InsertColumn(1, "Name", ColumnAlign::kLeft, 120);
  list->InsertItem(0, "12", 0);
  list->SetItemText(0, 1, "Schraube");
  list->SetColumn(1, "Beschreibung", ColumnAlign::kCenter);
  list->InsertItem(1, "3", 0);
  auto* view = WidgetOf(*list)->findChild<QTreeView*>();
  if (!view) view = qobject_cast<QTreeView*>(WidgetOf(*list));
  ASSERT_NE(view, nullptr);
  auto align = [&](int row, int col) {
    return view->model()->index(row, col).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
  };
  for (int row : {0, 1}) EXPECT_EQ(align(row, 0), Qt::AlignRight) << row;
  EXPECT_EQ(align(0, 1), Qt::AlignHCenter);
}

// The columns of the header picture that hold dark (text) pixels.
std::vector<int> InkColumns(const QImage& picture) {
  std::vector<int> columns;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (qGray(picture.pixel(x, y)) < 100) {
        columns.push_back(x);
        break;
      }
  return columns;
}

// A right-aligned heading ends as far in as the right-aligned cells, so a
// left-aligned heading beside it stands a gap away, never "NummerRechnung".
TEST(ListView, ARightAlignedHeadingKeepsClearOfALeftAlignedNeighbour) {
  Parent parent;
  WidgetOf(parent)->resize(320, 120);
  auto* list = parent.Add(std::make_unique<ListView>(0), {0, 0, 300, 100});
  list->InsertColumn(0, "Nummer", ColumnAlign::kRight, 70);
  list->InsertColumn(1, "Rechnung", ColumnAlign::kLeft, 120);
  WidgetOf(parent)->show();
  auto* view = WidgetOf(*list)->findChild<QTreeView*>();
  ASSERT_NE(view, nullptr);
  const QImage heading = view->header()->grab().toImage();
  const std::vector<int> ink = InkColumns(heading);
  const int edge = view->header()->sectionViewportPosition(1);
  int last_of_first = -1, first_of_second = -1;
  for (int x : ink) {
    if (x < edge) last_of_first = x;
    else if (first_of_second < 0) first_of_second = x;
  }
  ASSERT_GE(last_of_first, 0);
  ASSERT_GE(first_of_second, 0);
  EXPECT_GE(edge - last_of_first, 6);
  EXPECT_GE(first_of_second - last_of_first, 8);
}

TEST(ListView, SelectionNoticesComeDeselectionsFirst) {
  Fixture f;
  f.list->SetItemState(0, kItemSelected | kItemFocused, kItemSelected | kItemFocused);
  f.parent.log.clear();
  f.list->SetItemState(2, kItemSelected, kItemSelected);  // single selection: 0 goes
  EXPECT_EQ(f.parent.log, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_EQ(f.list->NextSelected(-1), 2);
  EXPECT_EQ(f.list->NextSelected(2), -1);
  EXPECT_EQ(f.list->SelectionMark(), 2);
  EXPECT_EQ(f.list->ItemState(0) & kItemSelected, 0u);
}

TEST(ListView, ParametersSortHitTestAndNotices) {
  Fixture f;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(f.parent)));
  EXPECT_EQ(f.list->FindParam(101), 1);
  EXPECT_EQ(f.list->FindParam(999), -1);
  f.list->SetItemState(1, kItemSelected, kItemSelected);
  f.parent.log.clear();
  // Sort by name through the parameters; the selection follows its item.
  std::map<std::intptr_t, std::string> names = {{100, "Meier"}, {101, "Albers"}, {102, "Zander"}};
  f.list->SortItems([&names](std::intptr_t a, std::intptr_t b) { return names[a].compare(names[b]); });
  EXPECT_EQ(f.list->ItemText(0, 0), "Albers");
  EXPECT_EQ(f.list->ItemText(0, 1), "10");
  EXPECT_EQ(f.list->ItemText(2, 0), "Zander");
  EXPECT_EQ(f.list->ItemParam(1), 100);
  EXPECT_EQ(f.list->NextSelected(-1), 0);
  EXPECT_TRUE(f.parent.log.empty());
  // Sorted again the other way; texts set afterwards land in the moved rows.
  f.list->SortItems([&names](std::intptr_t a, std::intptr_t b) { return names[b].compare(names[a]); });
  EXPECT_EQ(f.list->ItemText(0, 0), "Zander");
  EXPECT_EQ(f.list->NextSelected(-1), 2);
  f.list->SetItemText(2, 1, "neu");
  EXPECT_EQ(f.list->ItemText(2, 0), "Albers");
  EXPECT_EQ(f.list->ItemText(2, 1), "neu");
  f.list->SortItems([&names](std::intptr_t a, std::intptr_t b) { return names[a].compare(names[b]); });

  const Rect row1 = f.list->ItemRect(1);
  EXPECT_EQ(f.list->HitTest({row1.left + 5, (row1.top + row1.bottom) / 2}), 1);
  EXPECT_EQ(f.list->HitTest({5, 170}), -1);
  const CellRects cell = f.list->CellRectsOf(1, 1);
  EXPECT_GE(cell.cell.left, row1.left + 120);
  EXPECT_TRUE(cell.icon.IsEmpty());

  f.list->UpdateNow();
  ProcessPendingEvents();
  EXPECT_FALSE(f.list->rows_drawn.empty());
  EXPECT_EQ(std::count(f.list->rows_drawn.begin(), f.list->rows_drawn.end(), 0),
            std::count(f.list->rows_drawn.begin(), f.list->rows_drawn.end(), 1));  // once per row, not per cell

  f.parent.log.clear();
  QWidget* viewport = WidgetOf(*f.list)->findChild<QTreeView*>()->viewport();
  const QPoint at = viewport->mapFrom(WidgetOf(*f.list), QPoint(row1.left + 5, (row1.top + row1.bottom) / 2));
  QWidget* top = WidgetOf(f.parent);
  QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, viewport->mapTo(top, at));
  EXPECT_NE(std::find(f.parent.log.begin(), f.parent.log.end(), "dbl 1"), f.parent.log.end());
}

// The clicks made for tests reach the list as the user's do: the heading's
// notice with its column, a double click that selects its row first.
TEST(ListView, SynthesisedClicksOnTheHeadingAndARowAreToldAsTheUsersAre) {
  Fixture f;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(f.parent)));
  EXPECT_TRUE(ClickColumnHeading(*f.list, 1));
  EXPECT_TRUE(DoubleClickItem(*f.list, 2));
  EXPECT_EQ(f.parent.log, (std::vector<std::string>{"col 1", "2+", "dbl 2"}));
  EXPECT_FALSE(ClickColumnHeading(*f.list, 2));
  EXPECT_FALSE(DoubleClickItem(*f.list, 3));
}

TEST(ListView, AReplacementTakesOverTheTemplateStyles) {
  Parent parent;
  auto* original = parent.Add(std::make_unique<ListView>(kListViewSingleSel), {0, 0, 200, 100});
  original->SetId(1022);
  auto* own = parent.Replace(1022, std::make_unique<ListView>());
  own->InsertColumn(0, "Name", ColumnAlign::kLeft, 100);
  for (int i = 0; i < 2; ++i) own->InsertItem(i, "x", i);
  own->SetItemState(0, kItemSelected, kItemSelected);
  own->SetItemState(1, kItemSelected, kItemSelected);
  EXPECT_EQ(own->SelectedCount(), 1);
  own->SetSelectionMark(0);
  EXPECT_EQ(own->SelectionMark(), 0);
}

// The colour behind a selected row's empty part, while the list has the focus or not;
// the style may come with the list or be added while it is shown.
TEST(ListView, SelectionWithoutFocusShowsOnlyWhenKeptAlways) {
  auto system = [](SysColor which) {
    const Color c = SystemColor(which);
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
  };
  const QColor highlight = system(SysColor::kHighlight);
  const QColor face = system(SysColor::kButtonFace);
  struct Case {
    std::uint32_t style;
    bool add_later;
    bool kept;
  } cases[] = {{0, false, false}, {kListViewShowSelAlways, false, true}, {kListViewShowSelAlways, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << (c.add_later ? " added later" : ""));
    Parent parent;
    WidgetOf(parent)->resize(320, 200);
    auto* list = parent.Add(std::make_unique<ListView>(c.add_later ? 0 : c.style), {0, 0, 300, 150});
    auto* other = parent.Add(std::make_unique<Edit>(), {0, 160, 100, 180});
    list->InsertColumn(0, "Name", ColumnAlign::kLeft, 200);
    list->InsertItem(0, "Meier", 1);
    list->SetItemState(0, kItemSelected, kItemSelected);
    QWidget* top = WidgetOf(parent);
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    auto* view = WidgetOf(*list)->findChild<QTreeView*>();
    const QPoint blank = view->visualRect(view->model()->index(0, 0)).center() + QPoint(60, 0);
    // The style shades the selection a little; a colour within a few steps counts as the same.
  auto row_colour_is = [&](const QColor& want) {
    const QColor got = view->viewport()->grab().toImage().pixelColor(blank);
    const bool near = std::abs(got.red() - want.red()) < 32 && std::abs(got.green() - want.green()) < 32 &&
                      std::abs(got.blue() - want.blue()) < 32;
    return near ? testing::AssertionSuccess() : testing::AssertionFailure() << "got " << got.name().toStdString() << ", want " << want.name().toStdString();
  };
    list->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(row_colour_is(highlight));
    other->SetFocus();
    QApplication::processEvents();
    if (c.add_later) list->AddStyle(c.style);
    EXPECT_TRUE(row_colour_is(c.kept ? face : view->palette().color(QPalette::Base)));
  }
}

// An owner-drawn list box of fixed rows shows whole rows only, whether its row
// height comes before or after it is placed; a plain list keeps its rectangle.
TEST(ItemLists, OwnerDrawnListBoxShowsWholeRows) {
  Parent parent;
  auto* drawn = parent.Add(std::make_unique<ListBox>(kListOwnerDrawFixed), {0, 0, 100, 100});
  auto* plain = parent.Add(std::make_unique<ListBox>(), {0, 0, 100, 100});
  const int frame = 2 * static_cast<QFrame*>(WidgetOf(*drawn))->frameWidth();
  drawn->SetItemHeight(18);
  EXPECT_EQ(drawn->Geometry().Height(), frame + (100 - frame) / 18 * 18);
  drawn->Move({0, 0, 100, 20 + frame + 36});
  EXPECT_EQ(drawn->Geometry().Height(), frame + 36 + 18);
  EXPECT_EQ(plain->Geometry().Height(), 100);
}

TEST(ItemLists, ItemDataSortingAndCheckStates) {
  ComboBox combo(kComboDropDownList | kComboSort);
  for (const char* s : {"Zeta", "alpha", "Beta"}) combo.SetItemData(combo.AddItem(s), 3 | (1234 << 8));
  EXPECT_EQ(combo.Selection(), -1);  // filling selects nothing
  EXPECT_EQ(combo.ItemText(0), "alpha");
  EXPECT_EQ(combo.ItemText(1), "Beta");
  EXPECT_EQ(combo.ItemData(2) >> 8, 1234);
  EXPECT_EQ(combo.FindExact("BETA"), 1);
  combo.SetSelection(2);
  EXPECT_EQ(combo.Selection(), 2);
  EXPECT_EQ(combo.Text(), "Zeta");

  CheckListBox checks;
  checks.AddItem("Kunden");
  checks.AddItem("Artikel");
  checks.SetCheckState(1, kChecked);
  checks.EnableItem(0, false);
  EXPECT_EQ(checks.CheckState(0), kUnchecked);
  EXPECT_EQ(checks.CheckState(1), kChecked);
  EXPECT_FALSE(checks.IsItemEnabled(0));
  EXPECT_TRUE(checks.IsItemEnabled(1));

  // A sorted list puts each item behind those that are not greater, case aside.
  const struct {
    std::vector<const char*> added;
    std::vector<std::string> shown;
  } orders[] = {
      {{"c", "a", "b"}, {"a", "b", "c"}},
      {{"b", "B", "a", "b"}, {"a", "b", "B", "b"}},
      {{"d", "c", "b", "a"}, {"a", "b", "c", "d"}},
      {{"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
  };
  for (const auto& o : orders) {
    ListBox sorted(kListSort);
    std::vector<std::string> shown;
    for (const char* s : o.added) sorted.AddItem(s);
    for (int i = 0; i < sorted.Count(); ++i) shown.push_back(sorted.ItemText(i));
    EXPECT_EQ(shown, o.shown);
  }

  ListBox list(kListSort);
  list.AddItem("b");
  list.AddItem("a");
  list.SetSelection(1);
  EXPECT_EQ(list.ItemText(1), "b");
  EXPECT_EQ(list.Selection(), 1);
  list.DeleteItem(0);
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace plat::ui
