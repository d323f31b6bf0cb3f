// Field list: collecting, showing and reading back fields, groups and guards.
#include <gtest/gtest.h>

#include "core/datum.h"
#include "core/field_list.h"
#include "core/record.h"

namespace {

// A named record with a bool, a date, an unsigned field and a group of 100 flags.
class Flagged : public CNamedRecord {
 public:
  // The same calls serve collecting, showing and reading back, so a field finds its node by
  // position: the base fields are 0 to 6, then Aktiv 7, Datum 8, Kennung 9 and the group 10.
  void DescribeFields(CFieldList& list) override {
    CNamedRecord::DescribeFields(list);
    list.FieldBool("Aktiv", aktiv);
    list.FieldDate("Datum", datum);
    list.FieldULong("Kennung", kennung);
    CFieldList& group = list.BeginGroup("gruppen", 100);
    for (int i = 0; i < 100; ++i) group.FieldBool("gruppen[" + std::to_string(i) + "]", gruppen[i]);
    list.Advance();
  }
  int aktiv = 0;
  CDatum datum;
  std::int32_t kennung = 0;
  int gruppen[100] = {};
};

// Without the rewind a pass would go on where the last one ended and find no nodes for its fields.
void Pass(CFieldList& list, Flagged& r, int mode) {
  list.SetMode(mode);
  list.Rewind();
  r.DescribeFields(list);
}

}  // namespace

TEST(FieldList, CollectShowAndReadBack) {
  Flagged r;
  r.Nummer = 12;
  r.SetName("Meier");
  // Neither 0 nor 1, so it is shown as an error with its number; the -1 below is shown unsigned as
  // 4294967295.
  r.aktiv = 2;
  r.kennung = -1;
  r.gruppen[7] = 1;
  CFieldList list;
  r.DescribeFields(list);
  ASSERT_EQ(list.GetCount(), 11);  // 7 base fields, 3 own, one group node
  EXPECT_EQ(list.GetName(0), "Belegt");
  EXPECT_EQ(list.GetName(10), "gruppen");
  EXPECT_EQ(list.GetValue(10), "group[100]");
  EXPECT_EQ(list.GetValue(7), "error (2)");
  EXPECT_EQ(list.GetValue(8), "");  // unset date
  EXPECT_EQ(list.GetValue(9), "4294967295");
  EXPECT_EQ(list.GetValue(11), "");
  CFieldNode* group = list.GetNode(10);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->children->GetCount(), 100);
  EXPECT_EQ(group->children->GetValue(7), "true");

  // Longer than a name can be: of these 45 characters 39 come back.
  list.SetValue(4, std::string(45, 'q'));
  list.SetValue(7, "TRUE");
  list.SetValue(8, "3.4.2005");
  list.SetValue(9, "17");
  // Only "true" in some spelling of upper and lower case counts, so "yes" turns flag 7 from 1 to
  // 0.
  group->children->SetValue(7, "yes");
  group->children->SetValue(8, "True");
  Pass(list, r, CFieldList::kFromText);
  EXPECT_EQ(r.GetName(), std::string(39, 'q'));
  EXPECT_EQ(r.aktiv, 1);
  EXPECT_EQ(r.datum.Format(), "03.04.2005");
  EXPECT_EQ(r.kennung, 17);
  EXPECT_EQ(r.gruppen[7], 0);
  EXPECT_EQ(r.gruppen[8], 1);
  EXPECT_EQ(r.Nummer, 12);

  r.Nummer = 13;
  Pass(list, r, CFieldList::kToText);
  EXPECT_EQ(list.GetValue(2), "13");
  EXPECT_EQ(list.GetValue(8), "03.04.2005");

  // An empty text clears the date instead of leaving the old one standing.
  list.SetValue(8, "");
  Pass(list, r, CFieldList::kFromText);
  EXPECT_FALSE(r.datum.IsSet());
}

TEST(FieldList, CallsWithoutANodeDoNothing) {
  CNamedRecord plain;
  CFieldList list;
  plain.DescribeFields(list);  // 7 nodes only
  Flagged r;
  r.aktiv = 1;
  r.gruppen[0] = 1;
  // Nodes 0 to 6 are used up by the base fields; the fields after them must keep their values.
  Pass(list, r, CFieldList::kFromText);
  EXPECT_EQ(r.aktiv, 1);
  EXPECT_EQ(r.gruppen[0], 1);
  Pass(list, r, CFieldList::kToText);
  EXPECT_EQ(list.GetCount(), 7);
  // Also puts the mode back to collecting, although the last pass left it at kToText.
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetMode(), CFieldList::kCollect);
  EXPECT_EQ(list.GetNode(0), nullptr);
}
