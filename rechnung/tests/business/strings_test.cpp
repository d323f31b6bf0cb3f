// The program's string table, read directly and through a resource module.
#include <gtest/gtest.h>

#include "platform/ui/resources.h"
#include "res/strings.h"

TEST(Strings, TableAndModuleAgree) {
  plat::ui::Module module("rechnung");
  AddRechnungStrings(module);
  for (int id : {155, 168, 262, 279, 2208, 2216, 2240, 2244, 2392, 2394})
    EXPECT_EQ(module.LoadString(id), RechnungString(id)) << id;
  EXPECT_STREQ(RechnungString(2209), "Überweisung");
  EXPECT_STREQ(RechnungString(2244), "Letzte Mahnung");
  EXPECT_STREQ(RechnungString(2393), "Frau");
  EXPECT_STREQ(RechnungString(156), "");
}
