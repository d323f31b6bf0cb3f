// What the pages of the settings sheet decide without widgets: the price-mode
// question, the bank page's look-up and checks, the printed-label rows and
// their reset, the dunning rows and the combo texts.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "settings/settings_values.h"

using AskPort = std::function<int(const std::string& text, unsigned flags)>;

// Combo 1170 moved to new_mode: asks 257; the mode the page keeps.
int ChangePriceMode(OptionPageValues& o, int new_mode, const AskPort& ask);

// A rate in hundredths of a percent as "7.00 %".
std::string PercentText(std::int32_t rate);

// The default printed label n and the first-column text of its row (labels 14
// and 15 followed by the rate of class 1 or 2).
std::string DefaultFeldName(int n);
std::string FeldRowLabel(int n);
// Button 1286: asks 269; on OK every label becomes its default. true when reset.
bool RestoreFeldNamen(FelderPageValues& f, const AskPort& ask);
// Items of combo 1283 ("MwstDrucken").
std::vector<std::string> MwstDruckenItems();

// Row n of the dunning list: name, due, fee, in use.
std::array<std::string, 4> MahnRow(int n, const MahnStufeValues& m);

// Items of the letterhead combo 1252: "Kein Briefpapier" and the five names.
std::vector<std::string> BriefpapierItems();

// A found bank: its name and server address.
struct BankLookUpResult {
  std::string name;
  std::string url;
};
// Looks a bank code up in the banking library's directory; nothing when the
// library or the entry is missing.
using BankLookUpPort = std::function<bool(const std::string& blz, BankLookUpResult& found)>;

// Leaving the bank-code field: a new 8-digit code is looked up and fills the
// bank name (27 characters) and the address. true when the fields changed (the
// focus then moves to the account number).
bool LookUpOwnBank(BankPageValues& b, std::string& last_blz, const BankLookUpPort& look_up);

// Leaving the bank page: removes ";" from the bank name; 0 when the page may be
// left, else the message shown and the control that keeps the focus.
struct PageCheck {
  int message = 0;
  int focus = 0;
};
PageCheck CheckBankPage(BankPageValues& b);
