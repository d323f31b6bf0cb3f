// Builds the bank-code directory "bankblz.dat" from the bank-code file of the
// Deutsche Bundesbank: fixed-width lines in ISO-8859-1, one per bank office, of
// which the main office of each bank code becomes one CBankBlz entry.
//
// Line layout (1-based columns): 1-8 bank code, 9 "1" for the main office,
// 10-67 name, 68-72 postcode, 73-107 place, 108-134 short name, then the PAN,
// BIC, check method, record number and change marks up to column 168.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/bank_blz.h"

// The entry of one line; false for a line that is not a main office's or does
// not hold an 8-digit bank code.
bool ParseBankLine(std::string_view line, CBankBlz* entry);

// The entries of a whole file's content, in file order, each bank code once.
std::vector<CBankBlz> ParseBankFile(std::string_view content);

// Reads the source file and writes the entries as a complete new target file
// (written beside it, then renamed over it). false with a German message in
// *error when the source cannot be read, holds no entry, or the target cannot
// be written.
bool ConvertBankDirectory(const std::string& source, const std::string& target, int* count, std::string* error);
