// Conversion of the bank list with PIN/TAN servers into the bank directory.
#include "fin_directory.h"

#include <set>

#include "directory_file.h"
#include "hbci/bank_list_import.h"
#include "platform/codec.h"

namespace {

// Walks the bank list line by line: ParseFinBankList trims each line and hands it to Reader, which
// remembers the current bank's code and name and gathers the fields of one service element until
// its closing brace. Take then keeps or drops that element, so the bank's own lines must precede
// its elements. ConvertFinDirectory adds reading the source and writing the target, which stays
// untouched when no entry was found.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trimmed(std::string_view v) {
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  return v;
}

// The value of a line key="value"; false for a line of another key.
bool Value(std::string_view line, std::string_view key, std::string* value) {
  // The length test guards the two index reads. For type="HBCI" with its 11 characters the value
  // starts at 6 and is 11 - 4 - 3 = 4 long.
  if (!line.starts_with(key) || line.size() < key.size() + 2 || line[key.size()] != '=' ||
      line[key.size() + 1] != '"' || line.back() != '"')
    return false;
  *value = PercentDecoded(line.substr(key.size() + 2, line.size() - key.size() - 3));
  return true;
}

// One bank block and its current service element while the list is read.
struct Reader {
  std::vector<CFinBlzRecord> entries;
  std::set<std::int32_t> taken;
  std::string code, name;
  std::string type, mode, address, version;
  bool in_element = false;

  void Line(std::string_view line) {
    if (line == "element {") {
      in_element = true;
      type.clear(), mode.clear(), address.clear(), version.clear();
    } else if (in_element && line == "}") {
      in_element = false;
      Take();
    } else if (in_element) {
      // The chain stops at the first key that matches; a line of another key changes nothing.
      Value(line, "type", &type) || Value(line, "mode", &mode) || Value(line, "address", &address) ||
          Value(line, "pversion", &version);
    } else if (Value(line, "bankId", &code)) {
      // A block without a name line must not inherit the previous bank's name.
      name.clear();
    } else {
      Value(line, "bankName", &name);
    }
  }

  void Take() {
    if (type != "HBCI" || mode != "PINTAN" || address.empty()) return;
    const std::int32_t number = BankCode();
    // The code is marked as taken only after the element passed the test above, so a later block
    // can still supply a bank whose first element was unusable.
    if (number < 1 || !taken.insert(number).second) return;
    CFinBlzRecord record;
    record.Nummer = number;
    record.SetName(plat::CutChars(name, 39));
    record.server = plat::CutChars(address, CFinBlzRecord::kServerBytes - 1);
    record.hbci_version = ParseHbciVersion(version);
    record.Belegt = 1;
    // The entry's position in the result, counted from 0.
    record.Dnr = static_cast<int>(entries.size());
    entries.push_back(record);
  }

  // The bank code of eight digits; 0 for anything else.
  std::int32_t BankCode() const {
    if (code.size() != 8) return 0;
    std::int32_t number = 0;
    for (char c : code) {
      if (c < '0' || c > '9') return 0;
      number = number * 10 + (c - '0');
    }
    return number;
  }
};


}  // namespace

std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A % with fewer than two characters after it gives -1 and is copied as it stands; "%C3" gives
    // 12 * 16 + 3 = 195.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low < 0) {
      out += text[i];
      continue;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::vector<CFinBlzRecord> ParseFinBankList(std::string_view content) {
  Reader reader;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    reader.Line(Trimmed(content.substr(0, end)));
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
  }
  // A returned member is not moved by itself; without std::move the whole list would be copied.
  return std::move(reader.entries);
}

bool ConvertFinDirectory(const std::string& source, const std::string& target, int* count, std::string* error) {
  std::string content;
  if (!tools::ReadAll(source, &content)) {
    *error = "Die Bankenliste kann nicht gelesen werden: " + source;
    return false;
  }
  std::vector<CFinBlzRecord> entries = ParseFinBankList(content);
  if (entries.empty()) {
    *error = "Die Bankenliste enthält keinen PIN/TAN-Zugang: " + source;
    return false;
  }
  if (!tools::WriteDirectory(target, entries)) {
    *error = "Das Bankenverzeichnis kann nicht geschrieben werden: " + target;
    return false;
  }
  *count = static_cast<int>(entries.size());
  return true;
}
