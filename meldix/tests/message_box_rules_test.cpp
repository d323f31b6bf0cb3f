// The message box's rules without a window: pictures, text indent, growth, button row.
#include <gtest/gtest.h>

#include "message_box_rules.h"
#include "platform/msgbox_flags.h"

namespace {

TEST(MessageBoxRules, PictureOfIconField) {
  const struct { unsigned flags; int picture; } cases[] = {
      {plat::kMbIconInformation, 0}, {plat::kMbIconQuestion | plat::kMbYesNo, 1},
      {plat::kMbIconError, 2},       {plat::kMbIconWarning, 3},
      {plat::kMbOk, 3},              {0x50, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(meldix::PictureFor(c.flags), c.picture) << c.flags;
}

TEST(MessageBoxRules, EveryLineIndentedBehindThePicture) {
  EXPECT_EQ(meldix::ShownText(2, "eins<br>zwei<br>drei"), "<img2><tab40>eins<br><tab40>zwei<br><tab40>drei");
  EXPECT_EQ(meldix::ShownText(0, ""), "<img0><tab40>");
  EXPECT_EQ(meldix::ShownText(3, "<br>"), "<img3><tab40><br><tab40>");
}

TEST(MessageBoxRules, GrowthForContentHeight) {
  const struct { int content, client, growth; } cases[] = {
      {10, 60, 0},    // short texts count as 40 high and fit
      {40, 60, 0},    // exactly room for text and margin
      {160, 60, 120}, // exactly 120 more
      {240, 60, 200}, // 200 is still taken as it is
      {290, 60, 300}, // 250 more become 300
  };
  for (const auto& c : cases) EXPECT_EQ(meldix::GrowthFor(c.content, c.client), c.growth) << c.content;
}

TEST(MessageBoxRules, ButtonRowCentred) {
  EXPECT_EQ(meldix::ButtonRowLeft(400, 1, 100), 150);
  EXPECT_EQ(meldix::ButtonRowLeft(400, 3, 100), 42);
}

}  // namespace
