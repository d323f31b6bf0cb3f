// The stored PIN of an account at rest: sealed with the user's data protection,
// bound to the account's bank code and account number, in a fixed area of the
// record's reserved bytes. The PIN field proper stays zero-filled.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "hbci/wiped_bytes.h"

// The PIN field's bytes: at most 6 characters of 1252 and a terminating zero.
using PinBytes = std::array<unsigned char, 7>;

// Length byte plus the sealed 6 PIN bytes (format byte, nonce, cipher text, tag).
constexpr int kPinAreaBytes = 48;
using PinArea = std::array<unsigned char, kPinAreaBytes>;

// The field bytes of a PIN (cut to 6 characters) and the PIN of field bytes (up
// to the first zero).
PinBytes PinToBytes(const std::string& pin);
std::string PinFromBytes(const PinBytes& bytes);
// True when any byte is set: the field holds a readable PIN.
bool HasPinBytes(const PinBytes& bytes);

// Seals the PIN bytes under a fresh nonce; an all-zero area when there is no PIN
// or it cannot be sealed (false in that case only).
bool SealPin(const PinBytes& pin, const std::string& blz, const std::string& konto, PinArea& area);
// The PIN bytes of a sealed area; all zeros when the area is empty or does not
// open (another user's key, another account's area, damaged bytes).
PinBytes OpenPin(const PinArea& area, const std::string& blz, const std::string& konto);
