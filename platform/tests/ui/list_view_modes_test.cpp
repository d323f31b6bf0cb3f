// The list view's pictures: in report mode every row keeps the icon area so
// first-column texts line up; in icon mode large icons sit on a regular grid
// with hot tracking. Both are written as pictures under ui-screens.
#include <QAbstractItemView>
#include <QDir>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/list_view.h"
#include "platform/ui/snapshot.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::WidgetOf;

// A strip of n solid images, each in its own colour.
ImageList Strip(int n, int cx, int cy) {
  // The canvas starts filled with the same colour the list is given as its third argument, and
  // each swatch leaves a 2-pixel border of it: with 16-pixel cells, image 1 fills x from 18 to 29.
  // Green stays at 120, so FirstInkX, which wants every channel below 90, can't take a swatch for
  // text. Red stays within a byte up to 12 images (40 + 18 * 11 = 238).
  ImageCanvas c(cx * n, cy, 0xFF00FF);
  for (int i = 0; i < n; ++i) c.FillRect(Rect::FromSize(i * cx + 2, 2, cx - 4, cy - 4), Rgb(40 + 18 * i, 120, 220 - 15 * i));
  return ImageList(c.TakeImage(), cx, 0xFF00FF);
}

void Save(const Image& shot, const char* name) {
  QDir().mkpath(UI_SCREENS_DIR);
  EXPECT_TRUE(shot.SavePng(std::string(UI_SCREENS_DIR) + "/" + name)) << name;
}

// The leftmost dark (text) pixel within the band of rows, -1 when none.
int FirstInkX(const Image& shot, const Rect& band) {
  // Columns form the outer loop, so the first hit is the leftmost in any line of the band. The
  // mask drops the top byte before the channels are compared.
  for (int x = band.left; x < band.right; ++x)
    for (int y = band.top; y < band.bottom; ++y)
      if (const Color c = shot.PixelAt(x, y) & 0xFFFFFF; RedOf(c) < 90 && GreenOf(c) < 90 && BlueOf(c) < 90) return x;
  return -1;
}

TEST(ListViewModes, ReportRowsWithoutImageLineUpWithRowsWithOne) {
  for (const bool images : {true, false}) {
    CustomWindow parent;
    parent.Move({0, 0, 320, 140});
    auto* list = parent.Add(std::make_unique<ListView>(), {0, 0, 320, 140});
    list->InsertColumn(0, "Name", ColumnAlign::kLeft, 150);
    list->InsertColumn(1, "Ort", ColumnAlign::kLeft, 120);
    if (images) list->SetSmallImages(Strip(2, 16, 16));
    // The names are equal so that each row's first ink comes from the same letter; different
    // letters could start at slightly different pixels.
    const char* rows[][2] = {{"Meier", "Köln"}, {"Meier", "Bonn"}, {"Meier", "Aachen"}};
    for (int i = 0; i < 3; ++i) {
      // Rows 0 and 2 both get image 0, and row 1 gets -1. Without images all three get -1.
      list->InsertItem(i, rows[i][0], i, images && i != 1 ? i % 2 : -1);
      list->SetItemText(i, 1, rows[i][1]);
    }
    parent.Show(true);
    const Image shot = Snapshot(parent);
    Save(shot, images ? "list_report_images.png" : "list_report_plain.png");
    const int icon_room = images ? 16 : 0;
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i) {
      Rect r = list->ItemRect(i);
      // With images the search covers 20 to 80 pixels from the row's left edge, otherwise 4 to 64,
      // so it ends well before the second column at 150.
      r.left += icon_room + 4;  // past the icon itself
      r.right = r.left + 60;
      starts.push_back(FirstInkX(shot, r));
      EXPECT_EQ(list->CellRectsOf(i, 0).label.left, list->CellRectsOf(0, 0).label.left) << i;
    }
    // If no text were found, all three starts would be -1 and the equality checks below would
    // still pass.
    EXPECT_GT(starts[0], 0);
    EXPECT_EQ(starts[1], starts[0]) << images;
    EXPECT_EQ(starts[2], starts[0]) << images;
  }
}

TEST(ListViewModes, LargeIconsOnARegularGridWithHotTracking) {
  CustomWindow parent;
  parent.Move({0, 0, 560, 320});
  auto* list = parent.Add(std::make_unique<ListView>(kListViewIcon | kListViewSingleSel | kListViewOneClick), {0, 0, 560, 320});
  list->InsertColumn(0, "", ColumnAlign::kLeft, 100);
  list->SetLargeImages(Strip(11, 64, 48));
  const char* labels[] = {"Kunden", "Artikel", "Rechnungsjournal", "Zahlungsprotokoll", "Mahnung-Manager", "Statistik",
                          "Lastschrifteinzug", "Kundenliste", "Grundeinstellung", "Lieferungen", "Administration"};
  for (int i = 0; i < 11; ++i) list->InsertItem(i, labels[i], 100 + i, i);
  list->ArrangeTop();
  parent.Show(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(parent)));
  const Rect first = list->ItemRect(0);
  ASSERT_GE(first.Width(), 64);
  ASSERT_GE(first.Height(), 48 + 2 * 13);
  // Item 0 matches itself, so the count is at least 1 and the divisions by it below are sound.
  int per_row = 0;
  while (per_row < 11 && list->ItemRect(per_row).top == first.top) ++per_row;
  ASSERT_GE(per_row, 3);
  for (int i = 0; i < 11; ++i) {
    const Rect r = list->ItemRect(i);
    EXPECT_EQ(r.Width(), first.Width()) << labels[i];
    EXPECT_EQ(r.Height(), first.Height()) << labels[i];
    // Neighbours touch without a gap. With five to a row, item 7 would sit two widths right and
    // one height down.
    EXPECT_EQ(r.left, first.left + (i % per_row) * first.Width()) << labels[i];
    EXPECT_EQ(r.top, first.top + (i / per_row) * first.Height()) << labels[i];
  }

  // The item under the mouse is hot with the pointing hand; the empty area is not.
  auto* view = qobject_cast<QAbstractItemView*>(static_cast<QStackedWidget*>(WidgetOf(*list))->currentWidget());
  ASSERT_NE(view, nullptr);
  // sendEvent delivers before it returns, so the hot item can be checked at once without moving
  // the real pointer.
  const auto move_to = [view](Point p) {
    const QPointF at(p.x, p.y);
    QMouseEvent e(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &e);
  };
  const Rect third = list->ItemRect(3);
  move_to({third.left + third.Width() / 2, third.top + 20});
  EXPECT_EQ(list->HotItem(), 3);
  EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
  // Saved before the next move, while item 3 is still hot.
  Save(Snapshot(parent), "list_icons.png");
  // This point, 10 pixels from the lower right corner, must stay clear of the eleven items.
  move_to({550, 310});
  EXPECT_EQ(list->HotItem(), -1);
  EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace plat::ui
