// The checks the dialog engine runs on what the user typed before any byte goes to
// the bank: secrets and texts that Windows-1252 can carry, single payments and the
// items of a collective order. Each refusal shows a German message.
#pragma once

#include <string>

class CHbciKonto;
class CHbciZahlung;
class MemFile;

// The PIN or TAN (what names it: "PIN", "TAN") holds only characters of 1252.
bool SecretFits(const std::string& secret, const char* what);
// Amount above 0, purpose, TAN and text key (CHbciZahlung::IsValid), a valid
// recipient, and recipient name and purpose lines in 1252.
bool PaymentAcceptable(const CHbciKonto& counterparty, const CHbciZahlung& payment);
// Every item of the DTAUS file has an amount above 0 and a valid recipient.
bool CollectiveAcceptable(const MemFile& dtaus);
