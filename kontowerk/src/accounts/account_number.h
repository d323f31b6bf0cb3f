// Account numbers as statement lines keep them, and the comparison that links a
// line to its account whatever leading zeros either side was typed with.
#pragma once

#include <string>
#include <string_view>

// The own account number of a statement line: leading "0" characters removed,
// then leading blanks, at most 10 characters. Zeros behind a leading blank stay.
std::string StatementAccountNumber(std::string_view number);

// True when both numbers are equal once every leading zero and blank is ignored,
// so "0012345" (as the account was typed) matches "12345" (as its lines hold it).
bool SameAccountNumber(std::string_view a, std::string_view b);
