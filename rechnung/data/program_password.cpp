// Checking and storing the program password.
#include "data/program_password.h"

#include "core/settings_scramble.h"
#include "data/settings_rechnung.h"
#include "platform/codec.h"
#include "platform/protect.h"

namespace {

// Checks and replaces the program password kept in one setting. The start of the stored value
// selects the comparison: this prefix means a hash, other non-empty text the scrambled form.
constexpr std::string_view kHashPrefix = "$argon2id$";

}  // namespace

std::string GetLockPassword() { return CRechnungSettings().Get(settings::kEingabe); }

bool IsHashedPassword(const std::string& stored) { return stored.rfind(kHashPrefix, 0) == 0; }

bool CheckLockPassword(const std::string& entry) {
  const std::string stored = GetLockPassword();
  if (stored.empty()) return entry.empty();
  // SetLockPassword lowers the entry before hashing, so the same folding is needed here.
  if (IsHashedPassword(stored)) return plat::VerifyPassword(stored, plat::ToLower(entry));
  return ScrambleText(entry) == plat::ToLower(stored);
}

int SetLockPassword(const std::string& entry) {
  if (entry.empty()) return CRechnungSettings().Set(settings::kEingabe, "");
  const std::string hash = plat::HashPassword(plat::ToLower(entry));
  // An empty hash must not be stored, since an empty value means no password.
  if (hash.empty()) return 0;
  return CRechnungSettings().Set(settings::kEingabe, hash);
}
