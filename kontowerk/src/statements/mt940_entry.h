// One line of an account statement: a balance or a booked transaction, as the
// MT940 parser and the Postbank import produce them and the account manager
// stores them. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "core/datum.h"

struct CMt940Entry {
  enum Type : std::int32_t { kEmpty = 0, kBalance = 1, kTransaction = 2 };

  // Back to the state of a new entry: empty, credit, no date, numbers 0, no texts.
  void Reset() { *this = CMt940Entry(); }

  std::int32_t type = kEmpty;
  // 1 for a credit (C) or a reversed debit (RC), 0 for a debit (D) or RD.
  std::int32_t credit = 1;
  // Booking date of a transaction (the value date when none is given), or the
  // date of a balance.
  CDatum date;
  // Signed cents: C and RD positive, D and RC negative.
  std::int32_t amount = 0;
  // A balance line's balance; on a transaction the running balance after it.
  std::int32_t balance = 0;
  std::int32_t statementNumber = 0;
  std::int32_t businessCode = 0;
  std::string ownAccount;
  std::string ownBankCode;
  std::string partnerAccount;
  std::string partnerBankCode;
  std::string currency;
  // Purpose lines joined with "\n".
  std::string purpose;
  std::string partnerName;
  std::string postingText;
};
