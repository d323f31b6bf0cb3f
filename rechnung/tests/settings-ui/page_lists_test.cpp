// The report lists of the settings pages: their columns fill the list inside
// its frame, beside the vertical scroll bar when the rows overflow, so that no
// sideways scroll bar is needed and the last column ends at the visible edge.
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/scroll_metrics.h"
#include "settings/settings_sheet_window.h"
#include "sheet_env.h"

namespace {

namespace pui = plat::ui;

// The last column of the shown page's list ends where the visible rows end:
// inside the frame and, when the rows overflow, at the scroll bar.
void CheckColumnsEndAtTheEdge(const pui::ListView* list, bool overflows) {
  ASSERT_NE(list, nullptr);
  const int rows = list->ItemCount(), last = list->ColumnCount() - 1;
  ASSERT_GT(rows, 0);
  const pui::Rect client = list->ClientRect();
  EXPECT_EQ(list->ItemRect(rows - 1).bottom > client.bottom, overflows);
  const int frame = list->ItemRect(0).left;
  const pui::Rect end = list->CellRectsOf(0, last).cell;
  EXPECT_EQ(end.right, client.right - frame - (overflows ? pui::VerticalScrollBarWidth() : 0));
  EXPECT_EQ(list->HitTest({end.right - 1, (end.top + end.bottom) / 2}), 0);  // inside the visible area
}

TEST_F(SheetTest, PageListColumnsEndAtTheVisibleEdge) {
  SettingsSheetValues v = LoadSettingsSheetValues();
  CSettingsPages pages(v);
  const struct {
    int page;
    pui::Window* window;
    bool overflows;
  } cases[] = {{4, &pages.felder_, true}, {6, &pages.mahnungen_, false}};
  int checked = 0;
  pui::WhenModal([&](const pui::ModalWindow& w) {
    auto* sheet = dynamic_cast<CSettingsSheet*>(w.window);
    if (!sheet) return false;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.page);
      EXPECT_TRUE(sheet->SetActivePage(c.page));
      pui::ProcessPendingEvents();  // the list lays out its rows and scroll bar
      CheckColumnsEndAtTheEdge(c.window->Child<pui::ListView>(1023), c.overflows);
      ++checked;
    }
    sheet->EndDialog(plat::kIdCancel);
    return true;
  });
  CSettingsSheet sheet(pages, nullptr);
  EXPECT_EQ(sheet.DoModal(), plat::kIdCancel);
  EXPECT_EQ(checked, 2);
}

}  // namespace
