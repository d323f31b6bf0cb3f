// Matching of record filter conditions.
#include "core/record_filter.h"

// Collects conditions in a fixed array and tests field values against them. Conditions on the same
// field are alternatives, and a field without conditions matches whatever its value, so a caller
// that joins the tests of several fields gets OR within a field and AND between fields.
int CRecordFilter::Push(const CFilterCondition& c) {
  if (count_ >= kMaxConditions) return 0;
  conditions_[static_cast<std::size_t>(count_++)] = c;
  // A field outside 0 to 31 has no bit of its own and sets them all.
  named_ |= c.field >= 0 && c.field < 32 ? 1u << c.field : ~0u;
  return 1;
}

int CRecordFilter::Add(int field, int value) {
  CFilterCondition c;
  c.kind = 3;
  c.field = field;
  c.value = value;
  c.flag_value = value;  // so that a condition on a flag field (Belegt) tests the given value
  return Push(c);
}

int CRecordFilter::AddRange(int field, int lower, int upper) {
  CFilterCondition c;
  c.kind = 3;
  c.field = field;
  c.range = 1;
  c.value = lower;
  c.upper = upper;
  return Push(c);
}

template <class Holds>
int CRecordFilter::Match(int field, Holds holds) const {
  bool named = false;
  for (int i = 0; i < count_; ++i) {
    const CFilterCondition& c = conditions_[static_cast<std::size_t>(i)];
    if (c.field != field) continue;
    if (holds(c)) return 1;
    named = true;
  }
  return named ? 0 : 1;
}

int CRecordFilter::MatchNamedValue(int field, int value) const {
  return Match(field, [value](const CFilterCondition& c) {
    if (!c.range) return value == c.value;
    // Both bounds are exclusive: 10 and 20 match 11 through 19, and kOpen lifts the test on its
    // side.
    return (c.value == CFilterCondition::kOpen || value > c.value) &&
           (c.upper == CFilterCondition::kOpen || value < c.upper);
  });
}

int CRecordFilter::MatchNamedFlag(int field, int flag) const {
  return Match(field, [flag](const CFilterCondition& c) { return flag == c.flag_value; });
}
