// Every module view's toolbar draws its buttons from its own strip, one image a
// button, and labels each button with the part after the line break of its
// command's string (a button without one would read "NO TEXT").
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "res/rechnung_module.h"

namespace {

TEST(ViewToolbars, OwnStripWithAnImageAndALabelPerButton) {
  const plat::ui::Module& m = RechnungModule();
  struct View {
    const char* name;
    int toolbar;
  } views[] = {{"Kunden", 129},     {"Artikel", 4},     {"Journal", 131},     {"Zahlungen", 133},
               {"Statistik", 166}, {"Lieferungen", 195}, {"Kundenliste", 197},
               {"Mahnungen", 165}};
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    const plat::ui::ToolbarResource* bar = m.FindToolbar(v.toolbar);
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->bitmap_id, 128) << "the main toolbar's strip";
    const plat::ui::Image strip = m.LoadBitmap(bar->bitmap_id);
    ASSERT_GT(strip.Width(), 0);
    int buttons = 0;
    for (int command : bar->commands) {
      if (command == 0) continue;
      ++buttons;
      const std::string text = m.LoadString(command);
      const auto cut = text.find('\n');
      EXPECT_TRUE(cut != std::string::npos && cut + 1 < text.size()) << "command " << command << ": \"" << text << "\"";
    }
    EXPECT_EQ(strip.Width(), buttons * bar->image_cx);
    EXPECT_EQ(strip.Height(), bar->image_cy);
  }
}

}  // namespace
