// Data exchange of ints with a unit, dates and amounts: what the edits show,
// what is read back, and the German message with the focus kept on a field
// that cannot be read.
#include <gtest/gtest.h>

#include "core/datum.h"
#include "core/value_text.h"
#include "platform/ui/app.h"
#include "ui/value_exchange.h"
#include "uikit_test_env.h"

namespace {

using plat::ui::ControlKind;

// The ids must stay consecutive: the module derives each edit's place from id - kDays, so kTotal
// lies at 5 + 3 * 16 = 53.
enum { kDays = 10, kDate = 11, kPrice = 12, kTotal = 13, kOther = 14 };

const plat::ui::Module& ValueModule() {
  static const plat::ui::Module m = [] {
    plat::ui::Module mod("werte");
    plat::ui::DialogTemplate t{1, "Werte", 160, 90, "MS Sans Serif", 8, 0, {}};
    for (int id : {kDays, kDate, kPrice, kTotal, kOther})
      t.controls.push_back({ControlKind::kEdit, id, "", 5, 5 + (id - kDays) * 16, 100, 12, 0, 0, 0});
    mod.AddDialog(t);
    return mod;
  }();
  return m;
}

class ValueDlg : public plat::ui::Dialog {
 public:
  ValueDlg() : plat::ui::Dialog(ValueModule(), 1, nullptr) {}
  int days = 14;
  CDatum date{3, 2, 2026};
  std::int32_t price = 1234, total = -5;

 protected:
  // One function serves both directions: Create shows the members as texts, UpdateData(true) reads
  // the edits back into them. Amounts are held in hundredths, so 1234 shows as 12.34.
  void DoDataExchange(plat::ui::DataExchange& dx) override {
    DDX_IntUnit(dx, kDays, days, "Tage");
    DDX_DateText(dx, kDate, date);
    DDX_Cents(dx, kPrice, price, "EUR");
    DDX_Amount(dx, kTotal, total, "DM");
  }
};

TEST(ValueExchange, LoadsTheTextsAndReadsThemBack) {
  ValueDlg dlg;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.FindChild(kDays)->Text(), "14 Tage");
  EXPECT_EQ(dlg.FindChild(kDate)->Text(), "03.02.2026");
  EXPECT_EQ(dlg.FindChild(kPrice)->Text(), "12.34 EUR");
  EXPECT_EQ(dlg.FindChild(kTotal)->Text(), "-0.05 DM");
  // Amounts may come without their unit. The year 7 becomes 2007, a decimal comma counts as a
  // point, so -1,5 gives -150, and digits beyond the second are cut, not rounded: 3.999 gives 399.
  dlg.FindChild(kDays)->SetText("30 Tage");
  dlg.FindChild(kDate)->SetText("1.5.7");
  dlg.FindChild(kPrice)->SetText("-1,5");
  dlg.FindChild(kTotal)->SetText("3.999");
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.days, 30);
  EXPECT_TRUE(dlg.date.Equals(CDatum(1, 5, 2007)));
  EXPECT_EQ(dlg.price, -150);
  EXPECT_EQ(dlg.total, 399);
  dlg.FindChild(kDate)->SetText("");
  ASSERT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.date.Pack(), 0);  // an empty text unsets the date
}

TEST(ValueExchange, UnreadableFieldsFailWithTheMessageAndKeepTheFocus) {
  // The two amounts are well formed but too large: -30000000.00 is -3000000000 hundredths, below
  // the -2147483648 that an int32 can hold.
  struct Case {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {kDate, "32.13.2026", kInvalidDateMessage},
      {kDate, "morgen", kInvalidDateMessage},
      {kPrice, "99999999999", kInvalidAmountMessage},
      {kTotal, "-30000000.00", kInvalidAmountMessage},
  };
  for (const Case& c : cases) {
    // A new sink in each round starts without messages, so the comparison proves that exactly one
    // was shown.
    uikit_test::RecordingSink sink;
    ValueDlg dlg;
    ASSERT_TRUE(dlg.Create());
    // The focus starts elsewhere, so HasFocus below shows that the failed exchange moved it.
    dlg.FindChild(kOther)->SetFocus();
    dlg.FindChild(c.id)->SetText(c.text);
    EXPECT_FALSE(dlg.UpdateData(true)) << c.text;
    EXPECT_EQ(sink.messages, std::vector<std::string>{c.message}) << c.text;
    EXPECT_TRUE(dlg.FindChild(c.id)->HasFocus()) << c.text;
    EXPECT_TRUE(dlg.date.Equals(CDatum(3, 2, 2026))) << c.text;
    EXPECT_EQ(dlg.price, 1234) << c.text;
    EXPECT_EQ(dlg.total, -5) << c.text;
  }
}

}  // namespace
