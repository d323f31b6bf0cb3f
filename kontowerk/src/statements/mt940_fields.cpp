// The field readers of the MT940 parser: account (25), balances (60, 62),
// transactions (61), transaction details (86) with their "?nn" subfields, and
// amounts. Every read is bounds-checked; amounts beyond int32 cents are refused.
#include <algorithm>
#include <iterator>
#include <limits>

#include "platform/codec.h"
#include "statements/digit_run.h"
#include "statements/mt940_parser.h"

namespace {

int TwoDigits(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// Six digits YYMMDD; the two-digit year falls in the window of typed dates.
CDatum DateFromYyMmDd(std::string_view digits) {
  CDatum date;
  date.Set(TwoDigits(digits, 4), TwoDigits(digits, 2), TwoDigits(digits, 0));
  return date;
}

bool IsMark(char c, char upper) { return c == upper || c == upper + ('a' - 'A'); }

std::string Without(std::string_view text, std::string_view drop) {
  std::string out;
  for (char c : text) {
    if (drop.find(c) == std::string_view::npos) out += c;
  }
  return out;
}

// Joins the parts of a text, with the separator before every part but the first.
struct Joined {
  void Add(std::string_view part, char separator) {
    if (any) text += separator;
    text += part;
    any = true;
  }
  std::string text;
  bool any = false;
};

// The booking date MMDD of a transaction in the year of its value date, moved
// across New Year when the two lie in December and January.
CDatum BookingDate(const CDatum& valueDate, std::string_view mmdd) {
  CDatum date;
  if (!valueDate.IsSet()) return date;
  const int month = TwoDigits(mmdd, 0);
  int year = valueDate.year;
  if (valueDate.month == 1 && month == 12) --year;
  if (valueDate.month == 12 && month == 1) ++year;
  date.Set(TwoDigits(mmdd, 2), month, year);
  return date;
}

// Length of the amount at the head of the text: digits with at most one comma.
std::size_t AmountLength(std::string_view text) {
  std::size_t n = DigitRunLength(text);
  if (n < text.size() && text[n] == ',') n += 1 + DigitRunLength(text.substr(n + 1));
  return n;
}

// The transaction type after the amount: "N" (a code such as "NTRF"), "S" (a
// SWIFT message type) or "F" (a first advice); all are real bookings.
bool IsTypeStart(char c) { return c == 'N' || c == 'S' || c == 'F'; }

// The three-digit business code at the head of field 86, if there is one.
bool HasBusinessCode(std::string_view value) { return value.size() >= 3 && DigitRunLength(value.substr(0, 3)) == 3; }

}  // namespace

void CMt940Parser::ParseAccount(std::string_view value, std::string* bankCode, std::string* account) {
  const std::size_t slash = value.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == value.size()) return;
  std::string_view number = value.substr(slash + 1);
  number = number.substr(0, DigitRunLength(number));
  while (!number.empty() && number.front() == '0') number.remove_prefix(1);
  *bankCode = plat::FromCp1252(value.substr(0, slash));
  *account = plat::FromCp1252(number);
}

bool CMt940Parser::ParseAmount(std::string_view text, std::int32_t* cents) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t units = 0;
  int fraction = 0, fractionDigits = 0;
  bool comma = false;
  for (char c : text) {
    if (c == ',') {
      comma = true;
    } else if (IsDigit(c) && !comma) {
      units = units * 10 + (c - '0');
      if (units > kMax / 100) return false;
    } else if (IsDigit(c) && fractionDigits < 2) {
      fraction = fraction * 10 + (c - '0');
      ++fractionDigits;
    }
  }
  if (fractionDigits == 1) fraction *= 10;
  const std::int64_t total = units * 100 + fraction;
  if (total > kMax) return false;
  *cents = static_cast<std::int32_t>(total);
  return true;
}

bool CMt940Parser::ParseBalance(std::string_view value, CMt940Entry* entry) {
  if (value.size() < 3) return false;
  const bool debit = IsMark(value[0], 'D');
  std::string_view rest = value.substr(1);
  const std::size_t digits = DigitRunLength(rest);
  const CDatum date = digits == 6 ? DateFromYyMmDd(rest) : CDatum();
  rest.remove_prefix(digits);
  const std::string_view currency = rest.substr(0, std::min<std::size_t>(3, rest.size()));
  rest.remove_prefix(currency.size());
  std::string amountText;
  std::copy_if(rest.begin(), rest.end(), std::back_inserter(amountText), [](char c) { return IsDigit(c) || c == ','; });
  std::int32_t cents = 0;
  if (!ParseAmount(amountText, &cents)) return false;
  entry->type = CMt940Entry::kBalance;
  entry->date = date;
  entry->currency = plat::FromCp1252(currency);
  entry->balance = debit ? -cents : cents;
  return true;
}

bool CMt940Parser::ParseTransaction(std::string_view value, CMt940Entry* entry) {
  if (value.size() <= 9) return false;
  const CDatum valueDate = DigitRunLength(value.substr(0, 6)) == 6 ? DateFromYyMmDd(value) : CDatum();
  CDatum date = valueDate;
  std::string_view rest = value.substr(6);
  const std::string_view mmdd = value.substr(6, 4);
  if (DigitRunLength(mmdd) == 4 && mmdd != "0000") {
    date = BookingDate(valueDate, mmdd);
    rest = value.substr(10);
  }
  // A reversed credit (RC) takes money off the account but keeps the credit
  // flag; a reversed debit (RD) brings money in with the debit flag.
  bool negative = false;
  std::int32_t credit = 1;
  if (!rest.empty() && IsMark(rest[0], 'R')) {
    negative = rest.size() > 1 && IsMark(rest[1], 'C');
    credit = negative ? 1 : 0;
  } else {
    negative = !rest.empty() && IsMark(rest[0], 'D');
    credit = negative ? 0 : 1;
  }
  while (!rest.empty() && !IsDigit(rest[0]) && rest[0] != ',') rest.remove_prefix(1);
  const std::size_t amountLength = AmountLength(rest);
  if (amountLength == 0 || amountLength >= rest.size() || !IsTypeStart(rest[amountLength])) return false;
  std::int32_t cents = 0;
  if (!ParseAmount(rest.substr(0, amountLength), &cents)) return false;
  entry->date = date;
  entry->credit = credit;
  entry->amount = negative ? -cents : cents;
  return true;
}

bool CMt940Parser::ParseSubfield(std::string_view* text, int* number, std::string* subfield) {
  if (text->size() <= 3 || (*text)[0] != '?') return false;
  *number = LeadingDigits(text->substr(1, 2)).value_or(0);
  const std::size_t next = text->find('?', 3);
  if (next == std::string_view::npos || next + 1 == text->size()) {
    *subfield = std::string(text->substr(3));
    *text = std::string_view();
  } else {
    *subfield = std::string(text->substr(3, next - 3));
    text->remove_prefix(next);
  }
  return true;
}

bool CMt940Parser::ParseDetails(std::string_view value, CMt940Entry* entry) {
  if (value.size() < 3) return false;
  const bool coded = HasBusinessCode(value);
  std::string_view rest = coded ? value.substr(3) : value;
  Joined purpose, name;
  std::string posting, bankCode, account;
  if (rest.empty() || rest[0] != '?') {
    purpose.text = Without(rest, "\r");
  } else {
    int number = 0;
    std::string raw;
    while (ParseSubfield(&rest, &number, &raw)) {
      const std::string part = Without(raw, "\r\n");
      if ((number >= 20 && number <= 29) || (number >= 60 && number <= 63)) {
        purpose.Add(part, '\n');
      } else if (number == 32 || number == 33) {
        name.Add(part, ' ');
      } else if (number == 0) {
        posting = part;
      } else if (number == 30) {
        bankCode = part;
      } else if (number == 31) {
        account = part;
      }
    }
  }
  entry->businessCode = coded ? LeadingDigits(value.substr(0, 3)).value_or(0) : 0;
  entry->purpose = plat::FromCp1252(purpose.text);
  entry->partnerName = plat::FromCp1252(name.text);
  entry->postingText = plat::FromCp1252(posting);
  entry->partnerBankCode = plat::FromCp1252(bankCode);
  entry->partnerAccount = plat::FromCp1252(account);
  return true;
}
