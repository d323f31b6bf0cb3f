// The pieces of a collective order that the batch exports and the DTAUS-file
// submission share: the header of the payment file, the reference text of an
// item, and which items the bank rejected.
#pragma once

#include <string>
#include <vector>

class CDtausDatei;
class CHbciKonto;

// Execution date today, currency "EUR", the text key, the own account (holder
// cut to 29 characters).
void SetOrderHeader(CDtausDatei& file, const CHbciKonto& own, const std::string& text_key);

// Purpose line 1, a blank when both lines have fewer than 49 characters together
// and line 2 is not empty, purpose line 2; the whole cut to 48 characters.
std::string JoinPurpose(const std::string& line1, const std::string& line2);

// The rejected items a bank names in the parameter of 3210/3220: item numbers
// counted from 1, separated by commas, semicolons, colons or blanks. false when
// the text cannot be read as such (empty, another character, a number outside
// 1..count); *rejected then stays empty.
bool ParseRejectedItems(const std::string& text, int count, std::vector<bool>* rejected);
