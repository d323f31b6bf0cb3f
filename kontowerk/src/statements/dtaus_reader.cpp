// Reading a DTAUS file: the A record, one 256-byte block per C record (the E
// record and anything past the last whole block are not read), the checks of
// the text key, and the document reference in each purpose.
#include "statements/dtaus_reader.h"

#include <limits>
#include <optional>

#include "core/dtaus_posten.h"
#include "core/int_text.h"
#include "core/message_sink.h"
#include "core/refused_file.h"
#include "platform/bounded_read.h"
#include "platform/codec.h"
#include "statements/digit_run.h"

namespace {

constexpr std::size_t kARecord = 128;
constexpr std::size_t kBlock = 256;
constexpr std::size_t kHolderChars = 29;
constexpr std::size_t kReferenceChars = 42;
constexpr std::size_t kPlainChars = 48;
// A file of at most 4 MB holds some 16,000 payments, more than any bank takes
// in one file.
constexpr std::size_t kFileLimit = std::size_t{4} << 20;

// Bytes [at, at + n) of a record as a field.
std::string Field(std::string_view record, std::size_t at, std::size_t n, bool trimLeft = false,
                  bool trimRight = false) {
  return ExtractField(record.data() + at, n, trimLeft, trimRight);
}

std::string Holder(std::string_view record, std::size_t at) {
  return plat::CutChars(plat::FromCp1252(Field(record, at, 27, false, true)), kHolderChars);
}

std::string Cut(std::string_view bytes1252, std::size_t chars) {
  return plat::CutChars(plat::FromCp1252(bytes1252), chars);
}

// Sets the reference text and, when the purpose carries "AP<letter><kind><digits> "
// from this system's writer, the document type, kind and number.
// The mark stands only at the head of the purpose: "AP" inside a text ("Gap 1")
// is part of the text.
void ReadReference(const std::string& purpose, CDtausPosten& item) {
  const bool marked = purpose.size() > 2 && plat::Upper1252(static_cast<unsigned char>(purpose[0])) == 'A' &&
                      plat::Upper1252(static_cast<unsigned char>(purpose[1])) == 'P';
  if (!marked) {
    item.Text = Cut(purpose, kPlainChars);
    return;
  }
  const std::string_view behind = std::string_view(purpose).substr(2);
  item.Text = Cut(purpose, kReferenceChars);
  if (behind.size() < 4 || behind[1] < '0' || behind[1] > '4') return;
  const std::size_t digits = DigitRunLength(behind.substr(2));
  const std::optional<std::int32_t> number = LeadingDigits(behind.substr(2));
  if (!number) return;
  item.Belegart = GetDocumentType(behind[0]);
  item.Kennziffer = behind[1] - '0';
  item.Nummer = *number;
  const std::size_t textStart = 5 + digits;
  item.Text = textStart < purpose.size() ? Cut(std::string_view(purpose).substr(textStart), kReferenceChars) : "";
}

// The cents of an amount field; nothing when they lie beyond the int32 range.
std::optional<std::int32_t> AmountField(std::string_view record, std::size_t at) {
  const std::int64_t value = LeadingInt64(Field(record, at, 11));
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// One C record into item; false when its amount does not fit int32 cents.
bool ReadCRecord(std::string_view block, CDtausPosten& item) {
  item.Init();
  item.Konto.SetBlz(Field(block, 13, 8));
  item.Konto.SetKto(Field(block, 21, 10));
  item.Konto.Inhaber = Holder(block, 93);
  std::optional<std::int32_t> cents = AmountField(block, 79);
  if (cents && *cents == 0) cents = AmountField(block, 50);
  if (!cents) return false;
  item.Betrag = *cents / 100.0;
  // The blanks that pad a short purpose to its 27 places are not part of it.
  std::string purpose = Field(block, 155, 27, true, false) + Field(block, 189, 27, false, true);
  purpose.erase(purpose.find_last_not_of(' ') + 1);
  ReadReference(purpose, item);
  return true;
}

void ReadARecord(std::string_view record, CDtausDatei& file) {
  file.Konto.SetBlz(Field(record, 7, 8));
  file.Konto.SetKto(Field(record, 60, 10));
  file.Konto.Inhaber = Holder(record, 23);
  file.SetCurrency(record[127] == '1' ? "EUR" : "DEM");
  if (!file.Datum.IsSet()) {
    const std::string d = Field(record, 50, 6);
    file.Datum.Parse(d.substr(0, 2) + "." + d.substr(2, 2) + "." + d.substr(4, 2));
  }
}

void ResetAll(CDtausDatei& file, DtausFileStamp& stamp) {
  file.Reset();
  stamp.time = CUhrzeit::Now();
  stamp.kind = 0;
}

bool IsKnownTextKey(const std::string& key) { return key == "04" || key == "05" || key == "51"; }

}  // namespace

int ReadDtausBytes(std::string_view name, std::string_view bytes, CDtausDatei& file, DtausFileStamp& stamp) {
  ResetAll(file, stamp);
  if (!ParseDtausFileName(name, file.Datum, stamp.time, stamp.kind)) file.Datum.Clear();
  if (bytes.size() < kARecord) return 0;
  ReadARecord(bytes.substr(0, kARecord), file);
  if (bytes.size() < 2 * kBlock) return 0;
  const std::size_t blocks = (bytes.size() - kBlock) / kBlock;
  std::string textKey = "05";
  for (std::size_t i = 0; i < blocks; ++i) {
    const std::string_view block = bytes.substr(kARecord + i * kBlock, kBlock);
    const std::string key = Field(block, 44, 2);
    if (i == 0) textKey = key;
    CDtausPosten item;
    if (key != textKey || !ReadCRecord(block, item) || !file.AddPosten(item)) {
      ResetAll(file, stamp);
      return 0;
    }
  }
  if (!IsKnownTextKey(textKey)) {
    ResetAll(file, stamp);
    return 0;
  }
  file.SetTextKey(textKey);
  return 1;
}

int ReadDtausFile(const std::string& path, CDtausDatei& file, DtausFileStamp& stamp) {
  std::string bytes;
  const plat::ReadOutcome read = plat::ReadFileWithin(path, kFileLimit, &bytes);
  if (IsRefusal(read.fault)) {
    ResetAll(file, stamp);
    ShowStandardMessage(RefusedFileText(path, read.fault, kFileLimit), plat::kMbOk | plat::kMbIconError);
    return 0;
  }
  return ReadDtausBytes(path, bytes, file, stamp);
}
