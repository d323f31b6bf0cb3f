// The address sheet without widgets: the values of its four pages, the
// customer-number check, the one-time duplicate-name warning, the bank-name
// look-up and the copy back into the address on OK; and the bank search.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/adresse.h"

// Whether two customer numbers name the same customer: equal texts without regard
// to case, or, when both begin with a digit, the same integer of their leading
// digits ("0012" and "12"). Numbers that begin otherwise never meet by integer.
bool KundennummernGleich(const std::string& a, const std::string& b);
// The name without "-", ",", "." and blanks, lower-cased.
std::string ReduceName(const std::string& name);

class CAdressSheetModel {
 public:
  explicit CAdressSheetModel(const CAdresse& adresse);

  // false (after message 199) when another address carries the number; nothing
  // is checked once cancel was pressed.
  bool CheckKundennummer();
  // The name or contact-person field lost the focus with the text: the warning
  // 264 for a new record, once per sheet.
  void NameLeft(const std::string& text);
  // The bank-code field lost the focus: true when the bank name was filled from
  // the directory (the focus then goes to the account number).
  bool BankCodeLeft();
  // OK: the values cut to their field widths into the address; "knr" written.
  void Apply(CAdresse& adresse) const;

  CAdresse values;          // what the pages show and edit
  int slot = -1;            // slot of the record edited; -1 for a new one
  bool neu = true;
  bool warned = false;
  bool cancelled = false;
  bool gruppen_opened = false;
  std::array<bool, CAdresse::kGruppenCount> gruppen{};  // check states of the groups page
  std::string last_blz;     // bank code of the last look-up
};

struct BankTreffer {
  std::string blz;   // "%08ld"
  std::string name;
};

// The bank search dialog's two states.
class CBankSuche {
 public:
  // Entry state, OK: false after message 141 (both terms empty) or 142 (no bank);
  // true with the rows (the result state).
  bool Search(const std::string& name, const std::string& ort);
  // Result state, OK: false after message 143 without a row; true with the choice.
  bool Accept(int row, BankTreffer& choice) const;
  void Back() { result_ = false; }
  bool InResult() const { return result_; }
  const std::vector<BankTreffer>& Rows() const { return rows_; }

 private:
  std::vector<BankTreffer> rows_;
  bool result_ = false;
};
