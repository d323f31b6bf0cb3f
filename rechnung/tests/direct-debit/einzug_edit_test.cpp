// The order dialog's six checks in their order with the control that gets the
// focus, capitals for holder and purpose lines, and the copy back into the order.
#include <gtest/gtest.h>

#include "data/ls_einzug.h"
#include "views/einzug/einzug_edit.h"
#include "views/einzug/einzug_ids.h"

namespace {

// A set that passes all checks, with the amount in cents. Holder and purpose lines are in small
// letters so that the end of the first test can see them turned into capitals.
LsEinzugFelder Gueltig() { return {"max mustermann", "4711", "10020030", "rn 1/26 kn k-100", "dezember", 12400}; }

// Each case spoils the valid set. Some also spoil a field that is checked later, so the expected
// message proves the order: "1002003x" with an empty account must give 221 for the bank code, not
// 222 for the account.
TEST(EinzugEdit, ChecksRunInOrderAndNameTheControl) {
  const struct {
    const char* what;
    void (*change)(LsEinzugFelder&);
    int message, control;
  } cases[] = {
      {"bank code short", [](LsEinzugFelder& f) { f.blz = "1002003"; }, 221, IDC_EE_BLZ},
      {"bank code with a letter", [](LsEinzugFelder& f) { f.blz = "1002003x"; f.konto = ""; }, 221, IDC_EE_BLZ},
      {"account empty", [](LsEinzugFelder& f) { f.konto = ""; f.betrag = 0; }, 222, IDC_EE_KONTO},
      {"account with a blank", [](LsEinzugFelder& f) { f.konto = "47 11"; }, 222, IDC_EE_KONTO},
      {"amount 0", [](LsEinzugFelder& f) { f.betrag = 0; f.inhaber = ""; }, 219, IDC_EE_BETRAG},
      {"amount negative", [](LsEinzugFelder& f) { f.betrag = -1; }, 219, IDC_EE_BETRAG},
      {"holder empty", [](LsEinzugFelder& f) { f.inhaber = ""; f.zweck1 = "ä"; }, 225, IDC_EE_INHABER},
      {"holder with sharp s", [](LsEinzugFelder& f) { f.inhaber = "Weiß"; }, 223, IDC_EE_INHABER},
      {"holder with an umlaut", [](LsEinzugFelder& f) { f.inhaber = "müller"; f.zweck1 = "ö"; }, 223, IDC_EE_INHABER},
      {"purpose 1", [](LsEinzugFelder& f) { f.zweck1 = "Grüße"; f.zweck2 = "ä"; }, 220, IDC_EE_ZWECK1},
      {"purpose 2", [](LsEinzugFelder& f) { f.zweck2 = "Maß"; }, 220, IDC_EE_ZWECK2},
  };
  for (const auto& c : cases) {
    LsEinzugFelder f = Gueltig();
    c.change(f);
    const std::optional<LsEinzugFehler> e = CheckLsEinzug(f);
    // Must be an ASSERT, because the next lines dereference e.
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e->message, c.message) << c.what;
    EXPECT_EQ(e->control, c.control) << c.what;
  }
  LsEinzugFelder f = Gueltig();
  // CheckLsEinzug takes the fields by reference and writes the capitals into them, so a caller has
  // to go on with the checked set.
  EXPECT_FALSE(CheckLsEinzug(f));
  EXPECT_EQ(f.inhaber, "MAX MUSTERMANN");
  EXPECT_EQ(f.zweck1, "RN 1/26 KN K-100");
  EXPECT_EQ(f.zweck2, "DEZEMBER");
}

TEST(EinzugEdit, CopyBackCutsAndKeepsTheBankName) {
  CLsEinzug o;
  o.Konto.Bank = "Volksbank";
  // Holder and purpose lines are longer than the order keeps: 31 letters are cut to 29, and 30 and
  // 28 to 27 each. Account and bank code lose everything but their digits, so "47-11" becomes
  // "4711".
  LsEinzugFelder f{std::string(31, 'A'), "47-11", "1002 0030", std::string(30, 'B'), std::string(28, 'C'), 999};
  CopyFelder(f, o);
  EXPECT_EQ(o.Konto.Inhaber, std::string(29, 'A'));
  EXPECT_EQ(o.Konto.Kto, "4711");
  EXPECT_EQ(o.Konto.Blz, "10020030");
  EXPECT_EQ(o.Verwendung1, std::string(27, 'B'));
  EXPECT_EQ(o.Verwendung2, std::string(27, 'C'));
  EXPECT_EQ(o.Betrag, 999);
  // The bank name is no part of LsEinzugFelder, so the copy must leave the order's own value
  // alone.
  EXPECT_EQ(o.Konto.Bank, "Volksbank");
  const LsEinzugFelder back = FelderOf(o);
  EXPECT_EQ(back.blz, "10020030");
  EXPECT_EQ(back.betrag, 999);
}

}  // namespace
