// The memory of the packed rows: rows cut from shared blocks read back as they
// were made however many blocks they fill, in whatever order they go, on
// whatever thread; a block goes with its last row (the sanitizer build reports
// a block kept too long as a leak, one given back too early as a use after free).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "dialogs/liste/row_cells.h"

namespace {

using views::RowCells;

std::vector<std::string> TextsOf(std::size_t i) {
  return {std::to_string(i), std::string(40 + i % 90, static_cast<char>('a' + i % 26)), "<red>" + std::to_string(i * 7)};
}

RowCells RowOf(std::size_t i) {
  views::RowCellsBuilder b;
  for (const std::string& t : TextsOf(i)) b.Cell(t);
  return b.Finish();
}

void ExpectRows(const std::vector<RowCells>& rows, std::size_t first, std::size_t step) {
  for (std::size_t i = first; i < rows.size(); i += step) ASSERT_EQ(rows[i].ToVector(), TextsOf(i)) << i;
}

TEST(RowBlocks, RowsReadBackHoweverTheyComeAndGo) {
  constexpr std::size_t kRows = 60000;  // several blocks
  std::vector<RowCells> rows;
  for (std::size_t i = 0; i < kRows; ++i) rows.push_back(RowOf(i));
  ExpectRows(rows, 0, 1);
  for (std::size_t i = 0; i < kRows; i += 2) rows[i] = RowCells();  // every other row goes
  ExpectRows(rows, 1, 2);
  for (std::size_t i = 0; i < kRows; i += 2) rows[i] = RowOf(i);  // and comes again
  ExpectRows(rows, 0, 1);
  const std::vector<RowCells> copies(rows.begin(), rows.begin() + 100);
  rows.erase(rows.begin(), rows.begin() + kRows / 2);  // the first blocks' rows all go
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i].ToVector(), TextsOf(i));
}

TEST(RowBlocks, ALargeRowAndRowsGivenBackOnAnotherThread) {
  const std::string large(3u << 20, 'x');  // more than a block of its own
  std::vector<RowCells> rows = {RowCells{"vor", large, "nach"}, RowOf(1), RowOf(2)};
  EXPECT_EQ(rows[0].View(1), large);
  EXPECT_EQ(rows[0].View(2), "nach");
  std::thread([moved = std::move(rows)]() mutable { moved.clear(); }).join();
  std::thread([] { RowCells made = RowOf(3); EXPECT_EQ(made.ToVector(), TextsOf(3)); }).join();
  EXPECT_EQ(RowOf(4).ToVector(), TextsOf(4));
}

}  // namespace
