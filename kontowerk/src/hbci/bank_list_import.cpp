// Import of the bank list into the bank directory.
#include "hbci/bank_list_import.h"

#include <set>

#include "core/message_sink.h"
#include "core/refused_file.h"
#include "core/split_string.h"
#include "core/text_lines.h"
#include "hbci/fin_blz.h"
#include "hbci/variable.h"
#include "platform/bounded_read.h"
#include "platform/codec.h"

namespace {

constexpr std::int32_t kMinVersion = 220;
// A list of 16 MB holds every bank of the country many times over.
constexpr std::size_t kFileLimit = std::size_t{16} << 20;

struct ImportCounts {
  int taken = 0;
  int unsupported = 0;
};

// Saves the bank of one line. A line refused as unsupported does not enter its code in
// taken_codes, so a later, complete line for the same bank can still be taken.
void ImportLine(const std::string& line, std::set<std::int32_t>& taken_codes, ImportCounts& counts) {
  CSplitString fields(line, ';');
  if (fields.GetCount() < 2) return;
  std::int32_t code = HbciTextToInt(fields.GetAt(1));
  // Tested before the support check, so a further line for a bank already saved appears in neither
  // count.
  if (taken_codes.count(code)) return;
  if (fields.GetCount() < 15 || code < 1 || fields.GetAt(15).empty()) {
    ++counts.unsupported;
    return;
  }
  CFinBlzRecord record;
  record.Nummer = code;
  record.SetName(plat::CutChars(fields.GetAt(2), 39));
  record.server = plat::CutChars(fields.GetAt(15), 299);
  record.hbci_version = ParseHbciVersion(fields.GetAt(8));
  // The number of banks saved so far, so the records are numbered from 0 without gaps; the counter
  // goes up after Save.
  record.Dnr = counts.taken;
  record.Belegt = 1;
  record.Save();
  taken_codes.insert(code);
  ++counts.taken;
}

}  // namespace

// Text without leading digits counts as 0 and comes out as 220, as does anything below: "2.1"
// gives 210 and is raised to 220.
std::int32_t ParseHbciVersion(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::int64_t value = 0;
  // The bound on value ends the loop after six significant digits at most, so the result times 100
  // still fits into 32 bits.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i) value = value * 10 + (text[i] - '0');
  value *= 100;
  if (i < text.size() && text[i] == '.') {
    int scale = 10;
    // The scale runs 10, 1, 0, so two decimals count and later ones are dropped: "3.05" gives 300
    // + 0 + 5 = 305.
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9' && scale > 0; ++i, scale /= 10) {
      value += (text[i] - '0') * scale;
    }
  }
  return value < kMinVersion ? kMinVersion : static_cast<std::int32_t>(value);
}

void ImportBankList(const std::function<std::string()>& choose_file) {
  const std::string path = choose_file();
  if (path.empty()) return;
  std::string bytes;
  const plat::ReadOutcome read = plat::ReadFileWithin(path, kFileLimit, &bytes);
  if (IsRefusal(read.fault)) {
    ShowStandardMessage(RefusedFileText(path, read.fault, kFileLimit) + "\nDie BLZ-Daten bleiben unverändert.",
                        plat::kMbOk | plat::kMbIconError);
  }
  // Read failures that are not refusals end here without a message.
  if (!read.ok()) return;
  // The user is asked after the file has been read, so a file that cannot be read leaves the
  // directory as it was. From DeleteAll on, the old entries are gone.
  if (ShowStandardMessage("Achtung, alle BLZ-Daten werden vorher gelöscht, fortfahren?",
                          plat::kMbOkCancel | plat::kMbIconQuestion) != plat::kIdOk) {
    return;
  }
  CFinBlzRecord().DeleteAll();
  std::set<std::int32_t> taken_codes;
  ImportCounts counts;
  for (const std::string_view line : TextLines(bytes)) ImportLine(plat::FromCp1252(line), taken_codes, counts);
  ShowStandardMessage(std::to_string(counts.taken) + " Banken übernommen\n" + std::to_string(counts.unsupported) +
                          " nicht unterstützt\n\nBitte FinBlz.dat nach d:\\source\\kontowerk kopieren!!",
                      plat::kMbOk);
}
