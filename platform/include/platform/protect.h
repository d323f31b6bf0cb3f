// Protecting secrets of the current user (sealing bytes so that only this user can
// open them again) and one-way password hashes. No function throws; a failure gives
// nothing (or false).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Seals the bytes under the user's key, bound to the associated data (for instance
// the record the blob belongs to). The key is created on first use in
// $XDG_CONFIG_HOME/plat-protect/user.key (folder 0700, file 0600); a key file that
// another user owns or that others may read is refused.
std::optional<std::string> ProtectData(std::string_view plain, std::string_view associated) noexcept;

// Opens a sealed blob; nothing when the key, the blob or the associated data does not
// match.
std::optional<std::string> UnprotectData(std::string_view sealed, std::string_view associated) noexcept;

// A salted Argon2id hash string of the password (empty on failure). Callers that
// compare without regard to case fold the password before hashing and verifying.
std::string HashPassword(std::string_view password) noexcept;
bool VerifyPassword(std::string_view hash, std::string_view password) noexcept;

}  // namespace plat
