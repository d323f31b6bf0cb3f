// Conversion of the Bundesbank bank-code file into bank-code directory entries.
#include "bank_directory.h"

#include <set>

#include "directory_file.h"

namespace {

// Turns a fixed-width bank-code list into directory records: the source is read whole, cut into
// lines, and each line that passes the checks becomes one CBankBlz. Columns are cut from the raw
// single-byte text and only then converted to UTF-8, so an umlaut cannot shift a later column. The
// offsets here count from 0. The target is written only when at least one entry was found.
constexpr std::size_t kLineLength = 168;
constexpr std::size_t kMerkmal = 8;
constexpr std::size_t kOrtAt = 72, kOrtWidth = 35;
constexpr std::size_t kKurzAt = 107, kKurzWidth = 27;
constexpr std::size_t kNameAt = 9, kNameWidth = 58;

// ISO-8859-1 bytes as UTF-8: every byte is the code point of the same value.
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // Values from 0x80 up take two bytes: 0xFC becomes 0xC3 0xBC.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string_view Trimmed(std::string_view v) {
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  return v;
}

// A column without its blanks, cut to what a directory text field holds.
std::string Column(std::string_view line, std::size_t at, std::size_t width) {
  const std::string_view v = Trimmed(line.substr(at, width));
  // The second trim removes blanks that the cut can leave at the end.
  return Latin1ToUtf8(Trimmed(v.substr(0, CBankBlz::kTextSize - 1)));
}

}  // namespace

bool ParseBankLine(std::string_view line, CBankBlz* entry) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The length test comes first so that the fixed offsets below stay inside the line; the last
  // column read ends at 107 + 27 = 134.
  if (line.size() < kLineLength || line[kMerkmal] != '1') return false;
  std::int32_t blz = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
    blz = blz * 10 + (line[i] - '0');
  }
  entry->Clear();
  entry->Belegt = 1;
  entry->Nummer = blz;
  entry->Bank = Column(line, kKurzAt, kKurzWidth);
  // A blank short-name column falls back to the long name.
  if (entry->Bank.empty()) entry->Bank = Column(line, kNameAt, kNameWidth);
  entry->Ort = Column(line, kOrtAt, kOrtWidth);
  return entry->IsValid() != 0;
}

std::vector<CBankBlz> ParseBankFile(std::string_view content) {
  std::vector<CBankBlz> entries;
  std::set<std::int32_t> seen;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    const std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    CBankBlz entry;
    // A code enters seen only after its line parsed, so a rejected line does not block a later
    // good one.
    if (ParseBankLine(line, &entry) && seen.insert(entry.Nummer).second) entries.push_back(entry);
  }
  return entries;
}

bool ConvertBankDirectory(const std::string& source, const std::string& target, int* count, std::string* error) {
  std::string content;
  if (!tools::ReadAll(source, &content)) {
    *error = "Die Bankleitzahlendatei kann nicht gelesen werden: " + source;
    return false;
  }
  std::vector<CBankBlz> entries = ParseBankFile(content);
  if (entries.empty()) {
    *error = "Die Datei enthält keine Bankleitzahlen: " + source;
    return false;
  }
  if (!tools::WriteDirectory(target, entries)) {
    *error = "Das Bankleitzahlenverzeichnis kann nicht geschrieben werden: " + target;
    return false;
  }
  *count = static_cast<int>(entries.size());
  return true;
}
