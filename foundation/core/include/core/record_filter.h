// Conditions on numbered fields that a scan of a record store applies to each
// record through its MatchFilter. Conditions on the same field id are
// alternatives; conditions on different field ids must all hold; a field id that
// no condition names passes.
#pragma once

#include <array>

#include "core/datum.h"
#include "core/uhrzeit.h"

// Field ids of the base records.
enum RecordFieldId : int {
  kFieldBelegt = 0,
  kFieldDnr = 1,
  kFieldNummer = 2,
  kFieldExtern = 3,
  kFieldTyp = 5,
  kFieldSymbol = 6,
};

struct CFilterCondition {
  static constexpr int kOpen = -2;  // a bound of -2 leaves that end of a range open
  int kind = -1;                    // -1 none; 3 exact or range test of an int
  int field = -1;
  int range = 0;                    // 0 exact, else range (both bounds exclusive)
  int flag_value = 0;
  CDatum dates[2];                  // reserved for date conditions
  CUhrzeit times[2];                // reserved for time conditions
  int value = kOpen;                // the exact value or the lower bound
  int upper = kOpen;
  double amounts[2] = {-2.0, -2.0};  // reserved for amount conditions
};

class CRecordFilter {
 public:
  static constexpr int kMaxConditions = 100;

  // An exact condition, tested as an int and, on flag fields, as a flag; 0 when
  // the filter is full.
  int Add(int field, int value);
  // A range condition lower < value < upper (kOpen for an open end); 0 when full.
  int AddRange(int field, int lower, int upper);
  // A field that no condition names passes at once: scans test every slot.
  int MatchValue(int field, int value) const { return MayName(field) ? MatchNamedValue(field, value) : 1; }
  int MatchFlag(int field, int flag) const { return MayName(field) ? MatchNamedFlag(field, flag) : 1; }
  int GetCount() const { return count_; }

 private:
  bool MayName(int field) const {
    return count_ != 0 && (field < 0 || field >= 32 || ((named_ >> field) & 1u) != 0);
  }
  int MatchNamedValue(int field, int value) const;
  int MatchNamedFlag(int field, int flag) const;
  int Push(const CFilterCondition& c);
  template <class Holds>
  int Match(int field, Holds holds) const;

  std::array<CFilterCondition, kMaxConditions> conditions_{};
  int count_ = 0;
  unsigned named_ = 0;  // bit f: a condition names field id f (ids below 32)
};
