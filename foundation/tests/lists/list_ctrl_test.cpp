// The report list control: selection notices, columns with a sum row,
// sorting through the control, exports of its contents and printing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "pdf_pages.h"
#include "platform/ui/app.h"
#include "ui/list_export.h"
#include "ui/markup_list_ctrl.h"

namespace {

namespace fs = std::filesystem;
using plat::ui::ColumnAlign;

// A parent that records the selection notices it is posted.
class NoticeParent : public plat::ui::CustomWindow {
 public:
  // Returning false for other messages leaves them to the window's own handling. The two
  // parameters are kept as a pair of row and control id; a row of -1 stands for a lost selection.
  bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override {
    if (msg != plat::ui::kMsgListSelChange) return false;
    notices.emplace_back(static_cast<int>(wparam), static_cast<int>(lparam));
    result = 0;
    return true;
  }
  std::vector<std::pair<int, int>> notices;
};

class ListCtrlTest : public ::testing::Test {
 protected:
  // The parent takes ownership of the list, so list_ is only a borrowed pointer. The id 1001 set
  // here comes back as the second number of each notice.
  void SetUp() override {
    list_ = parent_.Add(std::make_unique<CMarkupListCtrl>(), {0, 0, 400, 200});
    list_->SetId(1001);
  }
  // Needs at least one row, as the first one sets the column count; rows.front() on an empty
  // vector is undefined. Row r carries the item data r + 100, so a test can find a row again after
  // sorting. The first cell goes in with the item, the others by the index that InsertItem
  // returns.
  void Fill(const std::vector<std::vector<std::string>>& rows) {
    list_->SetColumnCount(static_cast<int>(rows.front().size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int i = list_->InsertItem(rows[r][0], static_cast<std::intptr_t>(r + 100));
      for (std::size_t c = 1; c < rows[r].size(); ++c) list_->SetItemText(i, static_cast<int>(c), rows[r][c]);
    }
  }
  std::vector<std::string> Column(int c) const {
    std::vector<std::string> out;
    for (int i = 0; i < list_->ItemCount(); ++i) out.push_back(list_->GetCellText(i, c));
    return out;
  }

  NoticeParent parent_;
  CMarkupListCtrl* list_ = nullptr;
};

TEST_F(ListCtrlTest, SelectionNoticesArePostedLosingBeforeGaining) {
  Fill({{"a"}, {"b"}, {"c"}});
  list_->SelectOnly(0);
  list_->SelectOnly(2);
  EXPECT_TRUE(parent_.notices.empty());  // posted, not sent
  plat::ui::ProcessPendingEvents();
  // Selecting row 0 gives one notice; moving on to row 2 gives two, first -1 for the loss and then
  // 2 for the gain.
  const std::vector<std::pair<int, int>> expected = {{0, 1001}, {-1, 1001}, {2, 1001}};
  EXPECT_EQ(parent_.notices, expected);
  // The cursor starts at -1 and carries the search from call to call. When nothing more is
  // selected it is back at -1, ready for a new round.
  int cursor = -1;
  EXPECT_EQ(list_->FindNextSelected(&cursor), 2);
  EXPECT_EQ(list_->FindNextSelected(&cursor), -1);
  EXPECT_EQ(cursor, -1);
}

TEST_F(ListCtrlTest, SortsByTheColumnTypeOnItsDisplayText) {
  Fill({{"x", "<b>10.00 EUR"}, {"y", "<red>-1.00 EUR"}, {"z", "9.50 EUR"}});
  list_->SetColumn(1, "Betrag", ColumnAlign::kRight, 1);
  list_->SortItems(1);
  // Read as numbers without their markup the cells are 10.00, -1.00 and 9.50, hence y, z, x.
  // Compared as text, "10.00" would come before "9.50" and x before z.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"y", "z", "x"}));
  list_->SetColumnType(1, 5);
  // The call names no column: -1 sorts again by column 1, now with type 5, which puts the largest
  // number first.
  list_->SortItems(-1);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"x", "z", "y"}));
  // Item data moves with its row: 101 was given to y, the second row filled in, which now stands
  // last at index 2.
  EXPECT_EQ(list_->FindItemByData(101), 2);
}

TEST_F(ListCtrlTest, SumRowMirrorsColumnsAndLimitsThemToTwenty) {
  CListFooterCtrl* footer = parent_.Add(std::make_unique<CListFooterCtrl>(), {0, 200, 400, 220});
  list_->SetFooterBar(footer);
  list_->SetColumnCount(25);
  // The limit holds for the list and its sum row alike; the two must agree, since the sum row
  // takes over the list's columns.
  EXPECT_EQ(list_->GetColumnCount(), 20);
  EXPECT_EQ(list_->ColumnCount(), 20);
  EXPECT_EQ(footer->GetColumnCount(), 20);
  list_->SetColumn(3, "Summe", ColumnAlign::kRight, 1);
  list_->SetColumnFormat(4, ColumnAlign::kCenter);
  // The sum row reports alignment as a number: 2 for right, 1 for centred.
  EXPECT_EQ(footer->GetColumnAlign(3), 2);
  EXPECT_EQ(footer->GetColumnAlign(4), 1);
  EXPECT_EQ(list_->GetColumnTitle(3), "Summe");
  // With twenty columns the last valid index is 19, so 20 is refused with 0.
  EXPECT_EQ(list_->SetColumn(20, "x", ColumnAlign::kLeft, 0), 0);
  list_->SetColumnCount(2);
  EXPECT_EQ(list_->ColumnCount(), 2);
  footer->SetColumnText(1, "12.00", false);
  const ui::ListSnapshot s = list_->Snapshot();
  EXPECT_TRUE(s.has_footer);
  // The snapshot holds one sum text for each of the two remaining columns, empty where none was
  // set.
  EXPECT_EQ(s.footer_texts, (std::vector<std::string>{"", "12.00"}));
}

TEST_F(ListCtrlTest, ExportsKeepTextsLongerThanEightyCharacters) {
  const std::string long_text(120, 'x');
  Fill({{long_text, "1"}});
  list_->SetColumn(0, "Name", ColumnAlign::kLeft, 0);
  list_->SetColumn(1, "Wert", ColumnAlign::kRight, 0);
  const fs::path file = fs::temp_directory_path() / "lists_ctrl_export.txt";
  ASSERT_EQ(list_->ExportText(file.string()), 1);
  // 11 bytes of titles, 120 of long text and 4 for the rest of the row make 135. Cutting the text
  // at eighty characters would leave the file 40 bytes short.
  EXPECT_EQ(fs::file_size(file), std::string("Name;Wert\r\n" + long_text + ";1\r\n").size());
  fs::remove(file);
  EXPECT_EQ(list_->ExportCsv("/nonexistent-folder/x.csv"), 0);
}

TEST_F(ListCtrlTest, PrintsPagesWithHeaderAndSumRow) {
  EXPECT_EQ(list_->Print("Leer", 0, 10, 0, 0, 0, 0), 0);  // an empty list opens no dialog
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 80; ++i) rows.push_back({"Kunde " + std::to_string(i), std::to_string(i) + ".00"});
  Fill(rows);
  list_->SetColumn(0, "Name", ColumnAlign::kLeft, 0);
  list_->SetColumn(1, "Betrag", ColumnAlign::kRight, 1);
  CListFooterCtrl* footer = parent_.Add(std::make_unique<CListFooterCtrl>(), {0, 200, 400, 220});
  list_->SetFooterBar(footer);
  // The numbers 0 to 79 add up to 3160. The text is set by hand here; the test does not ask the
  // list to add anything up.
  footer->SetColumnText(1, "Summe 3160.00", false);
  const fs::path pdf = fs::temp_directory_path() / "lists_print.pdf";
  lists_test::PrintInto(pdf.string());
  EXPECT_EQ(list_->Print("Kundenliste", 0, 10, 0, 0, 0, 0), 1);
  // Restored before the first ASSERT, which would leave the test on failure and keep later print
  // jobs bound to this file.
  lists_test::PrintInto("");
  const std::vector<std::string> pages = lists_test::PdfPageTexts(pdf.string());
  ASSERT_GE(pages.size(), 2u);
  const std::string last = "Seite " + std::to_string(pages.size()) + "/" + std::to_string(pages.size());
  EXPECT_NE(pages.front().find("Seite 1/" + std::to_string(pages.size())), std::string::npos);
  EXPECT_NE(pages.front().find("Kundenliste"), std::string::npos);
  EXPECT_NE(pages.front().find("Betrag"), std::string::npos);
  EXPECT_NE(pages.back().find(last), std::string::npos);
  EXPECT_NE(pages.back().find("Summe 3160.00"), std::string::npos);
  // The sum row belongs on the last page only. This check needs the two pages asserted above, or
  // front and back would be the same page.
  EXPECT_EQ(pages.front().find("Summe 3160.00"), std::string::npos);
  fs::remove(pdf);
  // PdfPageTexts leaves its extracted text beside the PDF under this name.
  fs::remove(pdf.string() + ".txt");
}

TEST(ListCtrlSetup, TakesThePlaceOfTheTemplatesListAndFitsItsContent) {
  plat::ui::CustomWindow dialog;
  dialog.Move({0, 0, 500, 300});
  dialog.Add(std::make_unique<plat::ui::ListView>(), {10, 10, 410, 210})->SetId(1002);
  // The new control takes over the id of the plain list view, so a lookup by 1002 must now find
  // it; an id without a control gives null.
  CMarkupListCtrl* list = ui::SubclassListCtrl<CMarkupListCtrl>(dialog, 1002);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(dialog.FindChild(1002), list);
  EXPECT_TRUE(list->Style() & plat::ui::kListViewShowSelAlways);
  EXPECT_EQ(ui::SubclassListCtrl<CMarkupListCtrl>(dialog, 9999), nullptr);
  list->SetColumnCount(2);
  list->SetColumn(0, "Nr", ColumnAlign::kLeft, 1);
  list->SetColumn(1, "Name", ColumnAlign::kLeft, 0);
  list->InsertItem("<b>1", 1);
  list->SetItemText(0, 1, "<group>ein recht langer Name");
  list->FitColumnsToContent(1);
  const std::vector<int>& w = list->RelativeWidths();
  // A column takes its widest text plus 32 pixels, measured without markup: the title "Nr" beats
  // the cell "1", while in column 1 the cell beats the title "Name".
  EXPECT_EQ(w[0], list->StringWidth("Nr") + 32);
  EXPECT_EQ(w[1], list->StringWidth("ein recht langer Name") + 32);
  const std::vector<std::string> titles = {"Nummer", "Name"};
  list->SetColumnWidthsFromTitles(-1, &titles);
  // The titles passed in are measured, not the column's own "Nr". The margins differ from those of
  // fitting to content: 30 here and 14 for the next column.
  EXPECT_EQ(list->RelativeWidths()[0], list->StringWidth("Nummer") + 30);
  EXPECT_EQ(list->RelativeWidths()[1], list->StringWidth("Name") + 14);
}

}  // namespace
