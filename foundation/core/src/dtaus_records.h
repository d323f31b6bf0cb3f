// Internal: the three record kinds of a DTAUS file, built in Windows-1252 before
// the conversion to the DTAUS character set.
#pragma once

#include <string>

class CBankKonto;
class CDatum;
class CDtausPosten;

// The 128-byte A record of the originator; transfer gives "GK", else "LK".
std::string BuildDtausA(const CBankKonto& own, const CDatum& date, bool transfer, bool euro);
// The C record of one item, 256 bytes, with one extension part for a purpose of
// more than 27 characters.
std::string BuildDtausC(const CDtausPosten& item, const CBankKonto& own, const std::string& key, bool euro);
// The 128-byte E record; the sums are digit strings without padding.
std::string BuildDtausE(int count, const std::string& amounts, const std::string& accounts,
                        const std::string& bank_codes, bool euro);
