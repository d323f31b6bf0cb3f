// Builds the bank directory "finblz.dat" (per bank code the bank's name, its
// PIN/TAN server address and HBCI version) from the German bank list of the
// Debian package libaqbanking-data ("bankinfo/de/banks.data").
//
// That list is a text of blocks, one per bank code:
//   bankId="12345678"
//   bankName="Bank f%C3%BCr ..."            (percent-encoded UTF-8)
//   services {
//     element {
//       type="HBCI"  address="https%3A%2F%2F..."  pversion="3.0"  mode="PINTAN"
//     }
//   }
// Only elements of type "HBCI" in mode "PINTAN" with an address count. A bank
// code that appears in several blocks becomes one entry, the first one found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hbci/fin_blz.h"

// "%C3%BC" -> the bytes C3 BC; a "%" not followed by two hex digits stays.
std::string PercentDecoded(std::string_view text);

// The directory's entries in list order, each bank code once, taken by the
// rules of the bank-list import: name cut to 39 characters and address to 299
// (after decoding), version x 100 raised to 220.
std::vector<CFinBlzRecord> ParseFinBankList(std::string_view content);

// Reads the list and writes a complete new directory (beside the target, then
// renamed over it). false with a German message in *error when the list cannot
// be read, holds no PIN/TAN entry, or the target cannot be written.
bool ConvertFinDirectory(const std::string& source, const std::string& target, int* count, std::string* error);
