// The printers and font sizes the dialog offers and preselects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_sizes.h"
#include "printer_list.h"

namespace druckwahl {
namespace {

// Checks the two list functions without opening a dialog, each against a table of cases. Printers
// makes numbered names, so an expected index can be read off the name: "Drucker 3" is at index 2.
std::vector<std::string> Printers(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back("Drucker " + std::to_string(i));
  return names;
}

TEST(OfferedPrinters, FirstTwentyAndTheDefaultWhateverItsCase) {
  // The defaults 20 and 21 lie on either side of the limit. With no printers the index is still 0,
  // so a caller has to check for an empty list before using it.
  struct Case {
    int count;
    std::string default_name;
    std::size_t offered;
    int default_index;
  } cases[] = {
      {25, "Drucker 3", 20, 2},
      {25, "DRUCKER 20", 20, 19},
      {25, "Drucker 21", 20, 0},  // beyond the offered ones
      {3, "Fremder", 3, 0},
      {3, "", 3, 0},
      {0, "Drucker 1", 0, 0},
  };
  for (const Case& c : cases) {
    const PrinterList list = OfferedPrinters(Printers(c.count), c.default_name);
    EXPECT_EQ(list.names.size(), c.offered) << c.count << " " << c.default_name;
    EXPECT_EQ(list.default_index, c.default_index) << c.count << " " << c.default_name;
  }
  const PrinterList list = OfferedPrinters(Printers(25), "");
  EXPECT_EQ(list.names.front(), "Drucker 1");
  EXPECT_EQ(list.names.back(), "Drucker 20");
  // Case is ignored for umlauts too, not just for ASCII letters.
  EXPECT_EQ(OfferedPrinters({"Büro", "Ärger"}, "äRGER").default_index, 1);
}

TEST(FontSizes, SizeNotOfferedFallsBackToTen) {
  // A missing size goes to 10, not to its nearest neighbour: 13 does not become 12 or 14, nor 72
  // become 76.
  const std::pair<int, int> cases[] = {{6, 6}, {8, 8}, {10, 10}, {13, 10}, {72, 10}, {76, 76}, {0, 10}, {-8, 10}};
  for (auto [points, shown] : cases)
    EXPECT_EQ(kFontSizes[static_cast<std::size_t>(FontSizeIndex(points))], shown) << points;
}

}  // namespace
}  // namespace druckwahl
