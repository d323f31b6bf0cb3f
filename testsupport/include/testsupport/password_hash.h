// Test support: whether a stored password is an Argon2id string and nothing
// beside it. After its parameters such a string holds only the random salt and
// hash, so its form shows that no part of it is the typed text; a search for
// the typed text instead fails now and then by chance (a random salt and hash
// contain a given three letters about once in 4,300 strings).
#pragma once

#include <regex>
#include <string>

namespace testsupport {

// "$argon2id$v=19$m=<n>,t=<n>,p=<n>$", the 16-byte salt and the 32-byte hash,
// each in base64 without padding.
inline bool IsArgon2idString(const std::string& stored) {
  static const std::regex form(R"(\$argon2id\$v=19\$m=[0-9]+,t=[0-9]+,p=[0-9]+\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})");
  return std::regex_match(stored, form);
}

}  // namespace testsupport
