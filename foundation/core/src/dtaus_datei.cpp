// The DTAUS payment file: checking the items, building the bytes and writing them.
#include "core/dtaus_datei.h"


#include "core/dtaus_format.h"
#include "core/dtaus_posten.h"
#include "core/message_sink.h"
#include "core/money.h"
#include "core/whole_file.h"
#include "dtaus_records.h"
#include "platform/codec.h"

namespace {

// Gathers payment items in a list and turns them into one DTAUS byte string: an A record, a C
// record per item and an E record with the count and sums. WriteDtaus reads, checks, sums and
// appends each item in a single pass, so the totals in the E record match the C records before it.
// The character conversion runs last, and the caller's string is filled only on success. The three
// Sum functions walk the list themselves and return the totals padded to fixed widths.
constexpr int kAmountSumWidth = 13;
// Both widths match the sum fields that BuildDtausE fills: 13 digits for the amounts, 17 each for
// account numbers and bank codes.
constexpr int kNumberSumWidth = 17;

struct Sums {
  std::string amounts, accounts, bank_codes;
};

// Why the item cannot be written as it stands; empty when it can. (Its amount always
// fits its 11 places: the list stores amounts as int32 cents.)
std::string ItemProblem(const CDtausPosten& item) {
  // AmountDigits drops the sign, so a negative amount let through here would be written as a
  // positive one. The negated comparison refuses NaN as well.
  if (!(RoundCents(item.Betrag) > 0)) return "Der Betrag muss größer als 0 sein.";
  // PadField would silently cut a longer code to its first 8 characters, so the length is refused
  // here.
  if (item.Konto.GetBlz().size() > 8) return "Die Bankleitzahl hat mehr als 8 Stellen.";
  if (item.Konto.GetKto().size() > 10) return "Die Kontonummer hat mehr als 10 Stellen.";
  return {};
}

void Refuse(const std::string& what, const std::string& problem) {
  ShowStandardMessage("Die DTAUS-Datei kann nicht erstellt werden.\n" + what + ": " + problem,
                      plat::kMbOk | plat::kMbIconError);
}

std::string Describe(int index, const CDtausPosten& item) {
  return "Posten " + std::to_string(index + 1) + " (" + item.Konto.GetInhaber() + ", \"" + item.GetText() + "\")";
}

}  // namespace

void CDtausDatei::Reset() {
  m_Currency = "EUR";
  m_TextKey = "05";
  m_Posten.Clear();
  Datum = CDatum::Today();
}

int CDtausDatei::AddPosten(CDtausPosten& item) { return m_Posten.Add(item); }

int CDtausDatei::GetPosten(int i, CDtausPosten& out) {
  if (i < 0 || i >= GetPostenCount()) return 0;
  return m_Posten.Read(out, i);
}

int CDtausDatei::SetPosten(int i, CDtausPosten& payment) {
  if (i < 0 || i >= GetPostenCount()) return 0;
  // Write takes no index, so the position travels in Dnr; the caller's object keeps the new
  // number.
  payment.Dnr = i;
  return m_Posten.Write(payment);
}

bool CDtausDatei::IsEuro() const { return plat::EqualsNoCase(m_Currency, "EUR"); }

std::string CDtausDatei::TextKeyForItems() const {
  // An unknown key falls back to "05". "51" passes unchanged, so the C records agree with the A
  // record, which tests m_TextKey itself.
  return m_TextKey == "04" || m_TextKey == "05" || m_TextKey == "51" ? m_TextKey : "05";
}

namespace {

// Adds the item's digits to the three sums.
void AddToSums(const CDtausPosten& item, Sums& sums) {
  AddDecimalStrings(sums.amounts, AmountDigits(item.Betrag));
  AddDecimalStrings(sums.accounts, item.Konto.GetKto());
  AddDecimalStrings(sums.bank_codes, item.Konto.GetBlz());
}

// Reads every item into the sums; false when an item cannot be read.
bool CollectSums(CRecordList& list, Sums& sums) {
  CDtausPosten item;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (!list.Read(item, i)) return false;
    AddToSums(item, sums);
  }
  return true;
}

std::string Padded(const std::string& digits, int width) {
  std::string out(static_cast<std::size_t>(width), '0');
  PadField(out.data(), digits, width, true, '0');
  return out;
}

}  // namespace

std::string CDtausDatei::SumAmounts() {
  Sums s;
  // An item that cannot be read gives an empty string, while an empty list gives 13 zeros, so
  // failure and a zero sum can be told apart.
  return CollectSums(m_Posten, s) ? Padded(s.amounts, kAmountSumWidth) : std::string();
}

std::string CDtausDatei::SumAccounts() {
  Sums s;
  return CollectSums(m_Posten, s) ? Padded(s.accounts, kNumberSumWidth) : std::string();
}

std::string CDtausDatei::SumBankCodes() {
  Sums s;
  return CollectSums(m_Posten, s) ? Padded(s.bank_codes, kNumberSumWidth) : std::string();
}

int CDtausDatei::WriteDtaus(std::string& out) {
  out.clear();
  if (Konto.GetBlz().size() > 8 || Konto.GetKto().size() > 10) {
    Refuse("Eigenes Konto", Konto.GetBlz().size() > 8 ? "Die Bankleitzahl hat mehr als 8 Stellen."
                                                       : "Die Kontonummer hat mehr als 10 Stellen.");
    return 0;
  }
  const bool euro = IsEuro();
  const std::string key = TextKeyForItems();
  std::string bytes = BuildDtausA(Konto, Datum, m_TextKey == "51", euro);
  Sums sums;
  CDtausPosten item;
  const int count = m_Posten.GetCount();
  for (int i = 0; i < count; ++i) {
    // A failed read ends without a message, unlike an item that is refused below.
    if (!m_Posten.Read(item, i)) return 0;
    if (std::string problem = ItemProblem(item); !problem.empty()) {
      Refuse(Describe(i, item), problem);
      return 0;
    }
    AddToSums(item, sums);
    bytes += BuildDtausC(item, Konto, key, euro);
  }
  // The sum has no leading zeros, so its size is the true digit count. 13 digits reach
  // 99999999999.99; PadField would drop the last digits of anything longer.
  if (sums.amounts.size() > kAmountSumWidth) {
    Refuse("Summe der Beträge", "Die Summe ist zu groß für eine DTAUS-Datei.");
    return 0;
  }
  bytes += BuildDtausE(count, sums.amounts, sums.accounts, sums.bank_codes, euro);
  // Must follow the record building, which places fields by byte offset in Windows-1252. The
  // conversion swaps byte for byte, so the offsets stay valid.
  ConvertCharset(bytes);
  out = std::move(bytes);
  return 1;
}

int CDtausDatei::Write(const std::string& path) {
  std::string bytes;
  // WriteFileWhole is not called when building fails.
  return WriteDtaus(bytes) && WriteFileWhole(path, bytes) ? 1 : 0;
}
