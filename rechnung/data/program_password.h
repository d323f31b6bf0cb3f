// The program password under the setting "eingabe": stored as a salted
// Argon2id hash of the case-folded entry, so it is never kept in a readable or
// reversible form. A value written by older versions in the scrambled form is
// still accepted (compared in scrambled form, so the stored password is never
// unscrambled) until the password is set again.
#pragma once

#include <string>

// The stored value of "eingabe" (empty: no password).
std::string GetLockPassword();
// Whether the entry matches the stored password without regard to case; an
// empty stored value matches only an empty entry.
bool CheckLockPassword(const std::string& entry);
// Stores the hash of the entry, or an empty value for an empty entry (no
// password). 0 when hashing or writing failed; the old value then stays.
int SetLockPassword(const std::string& entry);
// Whether a stored value is in the hashed form.
bool IsHashedPassword(const std::string& stored);
