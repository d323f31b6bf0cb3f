// The field reader of the MT940 parser and the parse over a whole file: fields
// split at line ends followed by a tag, the statement end mark "-", and the
// assembly of balance and transaction entries.
#include <limits>

#include "statements/digit_run.h"
#include "statements/mt940_parser.h"

namespace {

// Whether the text read after a line end (":" and up to four more bytes) starts
// a new field such as ":61:" or ":28C:".
bool IsTagStart(const std::string& collected) {
  return collected.size() > 3 && IsDigit(collected[1]) && IsDigit(collected[2]) && collected.back() == ':';
}

// One pass over the tagged fields of the parser's data.
template <typename Visit>
void ForEachTag(CMt940Parser* parser, std::string_view data, Visit visit) {
  parser->Start(data);
  int number = 0;
  std::string tag, value;
  while (parser->ReadTag(&number, &tag, &value)) {
    if (!visit(number, value)) return;
  }
}

}  // namespace

void CMt940Parser::Start(std::string_view data) {
  data_ = data;
  pos_ = 0;
  const bool at = !data.empty() && data[0] == '@';
  lineEnd1_ = at ? '@' : '\r';
  lineEnd2_ = at ? '@' : '\n';
}

bool CMt940Parser::NextByte(char* c) {
  if (pos_ >= data_.size()) return false;
  *c = data_[pos_++];
  return true;
}

void CMt940Parser::ReadTagPrefix(std::string* collected) {
  *collected = ":";
  char c = 0;
  for (int i = 0; i < 4 && NextByte(&c); ++i) {
    *collected += c;
    if (c == ':') break;
  }
}

bool CMt940Parser::StartsLineEnd(char c) const { return c == lineEnd1_ || (lineEnd1_ == '\r' && c == '\n'); }

bool CMt940Parser::EndsLine(char c) {
  if (lineEnd1_ == '\r' && c == '\n') return true;
  if (c != lineEnd1_ || pos_ >= data_.size() || data_[pos_] != lineEnd2_) return false;
  ++pos_;
  return true;
}

bool CMt940Parser::ReadField(std::string* field) {
  field->clear();
  bool any = false;
  char c = 0;
  while (NextByte(&c)) {
    any = true;
    if (!EndsLine(c)) {
      *field += c;
      continue;
    }
    const std::size_t lineStart = pos_;
    char head = 0;
    if (!NextByte(&head)) break;
    if (head == ':') {
      std::string collected;
      ReadTagPrefix(&collected);
      if (IsTagStart(collected)) {
        pos_ = lineStart;
        break;
      }
      *field += collected;
    } else if (head == '-') {
      char next = 0;
      // "-" alone on the last line, or followed by a line end, ends the statement.
      if (!NextByte(&next) || StartsLineEnd(next)) {
        pos_ = lineStart;
        break;
      }
      *field += '-';
      *field += next;
    } else {
      // A continuation line: its first byte is read again as part of the field.
      pos_ = lineStart;
    }
  }
  return any;
}

bool CMt940Parser::ReadTag(int* number, std::string* tag, std::string* value) {
  std::string field;
  while (ReadField(&field)) {
    if (field.empty() || field == "-") continue;
    if (field[0] != ':') return false;
    const std::size_t second = field.find(':', 1);
    if (second == std::string::npos || second + 1 == field.size()) return false;
    *tag = field.substr(1, second - 1);
    *number = LeadingDigits(*tag).value_or(0);
    *value = field.substr(second + 1);
    return true;
  }
  return false;
}

int CMt940Parser::Parse(std::string_view data, std::vector<CMt940Entry>* entries) {
  entries->clear();
  std::size_t slots = 0;
  ForEachTag(this, data, [&](int number, const std::string&) {
    if (number == 60 || number == 62 || number == 86) ++slots;
    return true;
  });
  if (slots == 0) return 0;
  entries->resize(slots);

  std::size_t index = 0;
  std::string ownAccount, ownBankCode;
  std::int32_t statement = 0;
  std::int32_t running = 0;
  bool pending = false;  // a transaction read from field 61 waits for its field 86
  auto complete = [&](CMt940Entry& entry, CMt940Entry::Type type) {
    entry.ownAccount = ownAccount;
    entry.ownBankCode = ownBankCode;
    entry.statementNumber = statement;
    entry.type = type;
    ++index;
  };
  ForEachTag(this, data, [&](int number, const std::string& value) {
    CMt940Entry& entry = (*entries)[index];
    if (number == 25) {
      ParseAccount(value, &ownBankCode, &ownAccount);
    } else if (number == 28) {
      statement = LeadingDigits(value).value_or(0);
    } else if (number == 60 || number == 62) {
      pending = false;
      entry.Reset();
      if (ParseBalance(value, &entry)) {
        running = entry.balance;
        complete(entry, CMt940Entry::kBalance);
      }
    } else if (number == 61) {
      pending = ParseTransaction(value, &entry);
      if (!pending) entry.Reset();
    } else if (number == 86 && pending) {
      // Details belong to the transaction read just before; without one (at
      // statement level, or after a field 61 that was refused) they are ignored.
      pending = false;
      ParseDetails(value, &entry);
      const std::int64_t after = static_cast<std::int64_t>(running) + entry.amount;
      if (after > std::numeric_limits<std::int32_t>::max() || after < std::numeric_limits<std::int32_t>::min()) {
        // A running balance beyond the int32 range of cents is refused with its
        // transaction rather than wrapped.
        entry.Reset();
      } else {
        running = static_cast<std::int32_t>(after);
        entry.balance = running;
        complete(entry, CMt940Entry::kTransaction);
      }
    }
    return index < slots;
  });
  entries->resize(index);
  return static_cast<int>(index);
}
