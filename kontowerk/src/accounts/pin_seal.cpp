// Sealing and opening the stored PIN of an account.
#include "accounts/pin_seal.h"

#include <algorithm>
#include <optional>

#include "platform/codec.h"
#include "platform/protect.h"

namespace {

constexpr std::size_t kPlainBytes = 6;

// Binds a sealed PIN to its file and account, so that an area copied into another
// record does not open there.
std::string Associated(const std::string& blz, const std::string& konto) {
  // The zero bytes keep the parts apart, so "12" with "345" differs from "123" with "45". A
  // changed bank code or account number needs a new seal, which CKonto makes whenever it writes a
  // PIN.
  std::string ad = "konten.dat";
  ad += '\0';
  ad += plat::ToCp1252(blz);
  ad += '\0';
  ad += plat::ToCp1252(konto);
  return ad;
}


}  // namespace

PinBytes PinToBytes(const std::string& pin) {
  PinBytes bytes{};
  // At most six bytes are kept; shorter PINs are padded by the zeros already in the array.
  std::string cut = plat::ToCp1252Cut(pin, kPlainBytes);
  std::copy(cut.begin(), cut.end(), bytes.begin());
  WipeString(cut);
  return bytes;
}

std::string PinFromBytes(const PinBytes& bytes) {
  const auto end = std::find(bytes.begin(), bytes.end(), 0);
  std::string raw(bytes.begin(), end);
  std::string pin = plat::FromCp1252(raw);
  WipeString(raw);
  return pin;
}

bool HasPinBytes(const PinBytes& bytes) {
  // Looks at every byte, while PinFromBytes stops at the first zero.
  return std::any_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b != 0; });
}

bool SealPin(const PinBytes& pin, const std::string& blz, const std::string& konto, PinArea& area) {
  // An all-zero area means no PIN, and it is also what remains when sealing fails.
  area.fill(0);
  if (!HasPinBytes(pin)) return true;
  std::string plain(pin.begin(), pin.begin() + kPlainBytes);
  std::optional<std::string> sealed = plat::ProtectData(plain, Associated(blz, konto));
  WipeString(plain);
  // One byte goes to the length, so the sealed data must fit in the rest.
  if (!sealed || sealed->size() + 1 > area.size()) return false;
  area[0] = static_cast<unsigned char>(sealed->size());
  std::copy(sealed->begin(), sealed->end(), area.begin() + 1);
  return true;
}

PinBytes OpenPin(const PinArea& area, const std::string& blz, const std::string& konto) {
  PinBytes bytes{};
  const std::size_t length = area[0];
  // The length comes from the file; without this check a large one would read past the area.
  if (length == 0 || length + 1 > area.size()) return bytes;
  const std::string sealed(area.begin() + 1, area.begin() + 1 + static_cast<std::ptrdiff_t>(length));
  std::optional<std::string> plain = plat::UnprotectData(sealed, Associated(blz, konto));
  // Zeros cover every failure alike; CKonto then keeps the area as another user's.
  if (!plain) return bytes;
  std::copy_n(plain->begin(), std::min(plain->size(), kPlainBytes), bytes.begin());
  WipeString(*plain);
  return bytes;
}
