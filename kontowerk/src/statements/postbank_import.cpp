// The two passes over a Postbank export: counting the lines behind the last
// header, then walking bank code, account, balance and header lines in order and
// turning every line after them into a statement entry.
#include "statements/postbank_import.h"

#include <limits>

#include "core/int_text.h"
#include "core/message_sink.h"
#include "core/refused_file.h"
#include "core/split_string.h"
#include "core/text_lines.h"
#include "platform/bounded_read.h"
#include "platform/codec.h"

namespace {

// An export of 8 MB holds some 50,000 bookings, years of an account.
constexpr std::size_t kFileLimit = std::size_t{8} << 20;

// The lines of the file as UTF-8, without their line ends (LF or CR LF).
std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const std::string_view line : TextLines(bytes)) lines.push_back(plat::FromCp1252(line));
  return lines;
}

bool BeginsWith(std::string_view line, std::string_view head) {
  return line.size() >= head.size() && plat::EqualsNoCase(line.substr(0, head.size()), head);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// "-2.345,67" -> -234567: the digits with "." and "," removed, read as cents; 0
// when the value does not fit int32.
std::int32_t CentsWithoutSeparators(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c != '.' && c != ',') digits += c;
  }
  const std::int64_t value = LeadingInt64(digits);
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) return 0;
  return static_cast<std::int32_t>(value);
}

// The column values of one statement line, addressed by the header's names.
class Columns {
 public:
  void SetNames(const std::string& header) { names_.Split(header, '\t'); }
  void SetValues(const CSplitString& values) { values_ = values; }
  std::string Get(std::string_view name) const {
    for (int j = 0; j < names_.GetCount(); ++j) {
      if (plat::EqualsNoCase(names_.GetAt(j), name)) return values_.GetAt(j);
    }
    return std::string();
  }

 private:
  CSplitString names_;
  CSplitString values_;
};

// Number of lines behind the last line that begins with "Datum".
std::size_t LinesBehindLastHeader(const std::vector<std::string>& lines) {
  std::size_t counter = 0;
  for (const auto& line : lines) counter = BeginsWith(line, "Datum") ? 0 : counter + 1;
  return counter;
}

}  // namespace

int CPostbankImport::ReadFile(const std::string& path, int checkOnly) {
  entries_.clear();
  balance_ = 0;
  refused_ = false;
  std::string bytes;
  const plat::ReadOutcome read = plat::ReadFileWithin(path, kFileLimit, &bytes);
  if (IsRefusal(read.fault)) {
    refused_ = true;
    ShowStandardMessage(RefusedFileText(path, read.fault, kFileLimit), plat::kMbOk | plat::kMbIconError);
  }
  if (!read.ok() || checkOnly) return 0;
  Parse(bytes);
  return 1;
}

void CPostbankImport::Parse(std::string_view bytes) {
  entries_.clear();
  balance_ = 0;
  const std::vector<std::string> lines = SplitLines(bytes);
  const std::size_t wanted = LinesBehindLastHeader(lines);
  std::string bankCode, account;
  Columns columns;
  int state = 0;
  for (const auto& line : lines) {
    if (state == 0 && BeginsWith(line, "BLZ")) {
      const CSplitString parts(line, ':');
      if (parts.GetCount() > 1) bankCode = Trim(parts.GetAt(1));
      state = 1;
    } else if (state == 1 && BeginsWith(line, "Kontonummer")) {
      const CSplitString parts(line, ':');
      if (parts.GetCount() > 1) account = Trim(parts.GetAt(1));
      state = 2;
    } else if (state == 2 && BeginsWith(line, "Aktueller Kontostand")) {
      const CSplitString parts(line, '\t');
      if (parts.GetCount() > 1) balance_ = CentsWithoutSeparators(parts.GetAt(1));
      state = 3;
    } else if (state == 3 && BeginsWith(line, "Datum")) {
      columns.SetNames(line);
      state = 4;
    } else if (state == 4 && entries_.size() < wanted && !line.empty()) {
      const CSplitString values(line, '\t');
      if (values.GetCount() < 2) continue;
      columns.SetValues(values);
      CMt940Entry& entry = entries_.emplace_back();
      entry.type = CMt940Entry::kTransaction;
      entry.date.Parse(columns.Get("Datum"));
      entry.amount = CentsWithoutSeparators(columns.Get("Betrag Euro"));
      entry.credit = entry.amount >= 0 ? 1 : 0;
      entry.ownAccount = account;
      entry.ownBankCode = bankCode;
      entry.currency = "EUR";
      entry.purpose = columns.Get("Buchungshinweis");
      entry.partnerName = columns.Get("Auftraggeber");
      entry.postingText = columns.Get("Art");
    }
  }
}
