// Record filter conditions and the in-memory record list.
#include <gtest/gtest.h>

#include <vector>

#include "core/record.h"
#include "core/record_filter.h"
#include "core/record_list.h"
#include "core/record_stream.h"

namespace {

// Tests filters that judge one record and a list that holds many in memory. In a filter, values
// for the same field are alternatives while different fields must all agree; MatchFilter puts a
// record's fields to it. The list keeps each record's stored form in a slot numbered by Dnr and
// fills the caller's record on reading. Its scan position lives in the list between calls, so
// ReadNextUsed goes on where it stopped. Named supplies records already marked as in use.
CNamedRecord Named(std::int32_t nummer, std::int32_t ext, int typ = 0) {
  CNamedRecord r;
  r.Belegt = 1;
  r.Nummer = nummer;
  r.Extern = ext;
  r.Typ = typ;
  return r;
}

}  // namespace

TEST(RecordFilter, AlternativesAndConjunction) {
  CRecordFilter f;
  ASSERT_EQ(f.Add(kFieldNummer, 5), 1);
  ASSERT_EQ(f.Add(kFieldNummer, 7), 1);
  const struct {
    std::int32_t nummer, ext;
    // Nummer 7 with Extern 2 passes on its number alone and fails once Extern 1 is also required;
    // Nummer 6 fails both times.
    int passes, passes_with_extern;
  } cases[] = {{5, 1, 1, 1}, {7, 2, 1, 0}, {6, 1, 0, 0}, {7, 1, 1, 1}};
  for (const auto& c : cases) EXPECT_EQ(Named(c.nummer, c.ext).MatchFilter(f), c.passes) << c.nummer;
  ASSERT_EQ(f.Add(kFieldExtern, 1), 1);
  for (const auto& c : cases) EXPECT_EQ(Named(c.nummer, c.ext).MatchFilter(f), c.passes_with_extern) << c.nummer;
  EXPECT_EQ(f.MatchValue(kFieldTyp, 123), 1);  // a field no condition names passes
  EXPECT_EQ(CRecordFilter().MatchValue(kFieldNummer, 1), 1);
}

TEST(RecordFilter, FlagConditionOnBelegt) {
  CRecordFilter used, unused;
  used.Add(kFieldBelegt, 1);
  unused.Add(kFieldBelegt, 0);
  CNamedRecord r = Named(1, 1);
  EXPECT_EQ(r.MatchFilter(used), 1);
  EXPECT_EQ(r.MatchFilter(unused), 0);
  r.Belegt = 0;
  EXPECT_EQ(r.MatchFilter(used), 0);
  EXPECT_EQ(r.MatchFilter(unused), 1);
}

TEST(RecordFilter, RangesHaveExclusiveBounds) {
  CRecordFilter closed, open_low;
  closed.AddRange(kFieldExtern, 10, 20);
  // With the lower end open even -100000 passes, while the upper bound 20 itself is still left
  // out.
  open_low.AddRange(kFieldExtern, CFilterCondition::kOpen, 20);
  const struct {
    int value, in_closed, in_open_low;
  } cases[] = {{10, 0, 1}, {11, 1, 1}, {19, 1, 1}, {20, 0, 0}, {-100000, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(closed.MatchValue(kFieldExtern, c.value), c.in_closed) << c.value;
    EXPECT_EQ(open_low.MatchValue(kFieldExtern, c.value), c.in_open_low) << c.value;
  }
}

TEST(RecordFilter, HoldsAtMostHundredConditions) {
  CRecordFilter f;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(f.Add(kFieldNummer, i), 1);
  EXPECT_EQ(f.Add(kFieldNummer, 100), 0);
  // The refused condition leaves no trace: 0 to 99 are the accepted values and 100 is not among
  // them.
  EXPECT_EQ(f.MatchValue(kFieldNummer, 100), 0);
}

TEST(RecordList, ReadWriteFindAndIterate) {
  CRecordList list;
  for (int i = 0; i < 4; ++i) {
    CNamedRecord r = Named(0, 0, i);
    r.Nummer = 10 + i;
    r.Extern = i % 2;
    r.SetName("n" + std::to_string(i));
    ASSERT_EQ(list.Add(r), 1);
    // Add writes the slot it chose back into the caller's record.
    EXPECT_EQ(r.Dnr, i);
  }
  EXPECT_EQ(list.GetRecordSize(), 53);
  EXPECT_EQ(list.GetCount(), 4);
  CNamedRecord r;
  ASSERT_EQ(list.Read(r, 1), 1);
  r.Belegt = 0;
  // Read set Dnr to 1, and Write uses it to put the record back into the same slot, now marked
  // unused.
  ASSERT_EQ(list.Write(r), 1);

  std::vector<int> used;
  while (list.ReadNextUsed(&r)) used.push_back(r.Dnr);
  EXPECT_EQ(used, (std::vector<int>{0, 2, 3}));
  ASSERT_EQ(list.ReadNextUsed(&r), 1);  // starts again at the first record
  EXPECT_EQ(r.Dnr, 0);
  list.ReadNextUsed(nullptr);

  // A -1 leaves that criterion open, so with both open the first record in use is found.
  EXPECT_EQ(list.Find(-1, -1, &r), 1);
  EXPECT_EQ(r.GetName(), "n0");
  EXPECT_EQ(list.Find(-1, 1, &r), 1);
  EXPECT_EQ(r.Dnr, 3);  // slot 1 with Extern 1 is unused
  // Nummer 11 is still stored in slot 1, but a search passes over unused records.
  EXPECT_EQ(list.FindByNummer(11, nullptr), 0);
  EXPECT_EQ(list.FindByNummer(12, &r), 1);
  EXPECT_EQ(r.GetName(), "n2");
  EXPECT_EQ(list.Read(r, 4), 0);

  r.Dnr = 6;  // writing past the end extends the list
  ASSERT_EQ(list.Write(r), 1);
  // Slot 6 makes seven slots, with 4 and 5 filling the gap.
  EXPECT_EQ(list.GetCount(), 7);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
}

namespace {

// A record whose stored form is longer than a list measures.
class Wide : public CNumberedRecord {
 public:
  void Serialize(CRecordStream& s) override {
    CNumberedRecord::Serialize(s);
    s.ExchangeBytes(block, sizeof block);
    s.ExchangeInt(tail);
  }
  // Sized so that the block just fits into the measured 1021 bytes and the tail behind it does
  // not.
  unsigned char block[1012] = {};
  std::int32_t tail = 0;
};

}  // namespace

TEST(RecordList, LongRecordsKeepOnlyTheFieldsThatFit) {
  CRecordList list;
  Wide w;
  w.tail = 99;
  list.Add(w);
  EXPECT_EQ(list.GetRecordSize(), 1021);
  Wide back;
  ASSERT_EQ(list.Read(back, 0), 1);
  // It went in as 99, so the 0 shows that the list did not keep it.
  EXPECT_EQ(back.tail, 0);
}
