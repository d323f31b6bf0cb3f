// The gross-price entry: what it shows for a price, what it returns for a typed
// price in both price modes, its texts, and the run with confirm and cancel.
#include "editor/brutto_eingabe.h"

#include "editor/brutto_eingabe_dlg.h"
#include "editor_env.h"

namespace {

struct Case {
  int mode;
  std::int32_t rate, price, shown, entered, result;
};

TEST(BruttoEingabe, ShowsAndConvertsInIntegerCents) {
  const Case cases[] = {
      {0, 1600, 862, 1000, 1160, 1000},    // net mode: gross shown, net returned
      {1, 700, 1070, 1000, 2000, 2140},    // gross mode: net shown, gross returned
      {0, 1600, -862, -1000, -1160, -1000},  // negative amounts keep their sign
      {0, 700, 6050, 6474, 6474, 6050},    // an exact half rounds away from zero
      {0, 0, 500, 500, 500, 500},          // rate 0: both prices equal
      {1, 0, 500, 500, 500, 500},
  };
  for (const Case& c : cases) {
    CBruttoEingabe e(c.rate, c.price, c.mode);
    EXPECT_EQ(e.Entered(), c.shown) << c.rate << " " << c.price;
    ASSERT_TRUE(e.SetEntered(c.entered));
    EXPECT_EQ(e.Result(), c.result) << c.rate << " " << c.entered;
  }
}

TEST(BruttoEingabe, TextsFollowThePriceMode) {
  CBruttoEingabe net(1600, 0, 0);
  EXPECT_EQ(net.Heading(), "");  // the template's gross texts stay
  EXPECT_EQ(net.RateText(), "16.00 %");
  CBruttoEingabe gross(700, 0, 1);
  EXPECT_EQ(gross.Heading(), "<b> Nettopreis-Eingabe");
  EXPECT_EQ(gross.Prompt(), "Bitte geben Sie den Nettopreis ein:");
  EXPECT_EQ(gross.Label(), "Nettopreis:");
  EXPECT_FALSE(gross.SetEntered(2100000000));  // the gross price leaves the range of cents
  EXPECT_EQ(gross.Result(), 0);
}

class BruttoEingabeRun : public EditorTest {};

TEST_F(BruttoEingabeRun, ConfirmReturnsTheConversionCancelKeepsThePrice) {
  Set("Bruttopreise", 1);
  int seen_mode = -1;
  GetEditorPorts().brutto_eingabe = [&](CBruttoEingabe& e, plat::ui::Window*) {
    seen_mode = e.Bruttopreise();
    e.SetEntered(2000);
    return 1;
  };
  std::int32_t price = 1070;
  EXPECT_EQ(CBruttoEingabeDlg::Run(700, price, nullptr, -1), 1);
  EXPECT_EQ(seen_mode, 1);  // below 0: the setting
  EXPECT_EQ(price, 2140);

  GetEditorPorts().brutto_eingabe = [](CBruttoEingabe& e, plat::ui::Window*) {
    e.SetEntered(1);
    return 0;
  };
  EXPECT_EQ(CBruttoEingabeDlg::Run(700, price, nullptr, 0), 0);
  EXPECT_EQ(price, 2140);
}

}  // namespace
