// Byte layouts of the DTAUS A, C and E records.
#include "dtaus_records.h"

#include "core/bank_konto.h"
#include "core/datum.h"
#include "core/dtaus_format.h"
#include "core/dtaus_posten.h"
#include "platform/codec.h"

namespace {

// A record under construction: blanks until fields are put in.
class Record {
 public:
  explicit Record(std::size_t size) : bytes_(size, ' ') {}
  // Neither pads nor cuts: text that ran past the end would lengthen the record, so callers keep
  // it within its field.
  void Text(int at, std::string_view text) { bytes_.replace(static_cast<std::size_t>(at), text.size(), text); }
  // An empty digit string yields a field of zeros, which Zeros and the currency-dependent amount
  // fields rely on.
  void Right0(int at, std::string_view digits, int width) { PadField(&bytes_[at], digits, width, true, '0'); }
  void Zeros(int at, int width) { Right0(at, "", width); }
  void Left(int at, const std::string& utf8, int width) {
    // Converting before padding makes width count characters: "ü" takes two bytes in UTF-8 but one
    // in Windows-1252.
    PadField(&bytes_[at], plat::ToCp1252(utf8), width, false, ' ');
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

std::string TwoDigits(int n) {
  // Brings negative numbers into 0 to 99 too, so both characters are digits: -1 gives 99.
  n = ((n % 100) + 100) % 100;
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::string BuildDtausA(const CBankKonto& own, const CDatum& date, bool transfer, bool euro) {
  Record r(128);
  r.Text(0, "0128A");
  r.Text(5, transfer ? "GK" : "LK");
  r.Right0(7, own.GetBlz(), 8);
  r.Zeros(15, 8);
  r.Left(23, own.GetInhaber(), 27);
  // Day, month and two-digit year: 5 March 2024 becomes "050324".
  r.Text(50, TwoDigits(date.GetDay()) + TwoDigits(date.GetMonth()) + TwoDigits(date.GetYear() % 100));
  r.Right0(60, own.GetKto(), 10);
  r.Zeros(70, 10);
  r.Text(127, euro ? "1" : " ");
  return r.Take();
}

std::string BuildDtausC(const CDtausPosten& item, const CBankKonto& own, const std::string& key, bool euro) {
  const std::string purpose = plat::ToCp1252(item.BuildReference());
  // Measured and split after the conversion, so each 27-byte piece holds whole characters.
  const bool extension = purpose.size() > 27;
  const std::string amount = AmountDigits(item.Betrag);
  Record r(256);
  // The length field leaves out the trailing blanks: 187 bytes without an extension, plus 2 for
  // its type and 27 for its text makes 216. The record itself takes 256 bytes either way.
  r.Text(0, extension ? "0216C" : "0187C");
  r.Zeros(5, 8);
  r.Right0(13, item.Konto.GetBlz(), 8);
  r.Right0(21, item.Konto.GetKto(), 10);
  r.Zeros(31, 13);
  r.Right0(44, key, 2);
  r.Text(46, "000");
  // The amount goes into one of two fields, here or at offset 79, depending on the currency; the
  // other one is filled with zeros.
  r.Right0(50, euro ? "" : amount, 11);
  r.Right0(61, own.GetBlz(), 8);
  r.Right0(69, own.GetKto(), 10);
  r.Right0(79, euro ? amount : "", 11);
  r.Left(93, item.Konto.GetInhaber(), 27);
  r.Left(128, own.GetInhaber(), 27);
  r.Text(155, purpose.substr(0, 27));
  r.Text(182, euro ? "1" : " ");
  r.Text(185, extension ? "0102" : "0000");
  // Carries characters 28 to 54 of the purpose; anything beyond that is not written. The size test
  // also keeps substr from throwing on a start past the end.
  if (extension) r.Text(189, purpose.substr(27, 27));
  r.Text(216, "00");
  return r.Take();
}

std::string BuildDtausE(int count, const std::string& amounts, const std::string& accounts,
                        const std::string& bank_codes, bool euro) {
  Record r(128);
  r.Text(0, "0128E");
  r.Right0(10, std::to_string(count), 7);
  r.Right0(17, euro ? "" : amounts, 13);
  r.Right0(30, accounts, 17);
  r.Right0(47, bank_codes, 17);
  // Same split as in the C record: the amount sum stands here for euro and at offset 17 otherwise.
  r.Right0(64, euro ? amounts : "", 13);
  return r.Take();
}
