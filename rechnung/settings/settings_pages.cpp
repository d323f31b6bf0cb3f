// The pages' decisions of the settings sheet.
#include "settings/settings_pages.h"

#include <algorithm>
#include <cstdio>

#include "core/int_text.h"
#include "core/money.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/zahlart.h"
#include "platform/codec.h"
#include "platform/msgbox_flags.h"
#include "res/editor_strings.h"
#include "res/strings.h"
#include "res/strings_einstellungen.h"
#include "settings/settings_strings.h"

// Holds the decisions behind the pages of the settings sheet, apart from any widget: the caller
// passes in the page's values and, where needed, a port that asks the user or looks up a bank. The
// functions change the values in place and return what the page must show or do next. Here the
// current mode returns without a question, and a refused question leaves the old mode in the
// values, so a caller can set its combo from the result.
int ChangePriceMode(OptionPageValues& o, int new_mode, const AskPort& ask) {
  if (new_mode == o.bruttopreise) return o.bruttopreise;
  const unsigned flags = plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2;
  if (ask(SettingsString(IDS_PREISEINSTELLUNG), flags) == plat::kIdOk) o.bruttopreise = new_mode;
  return o.bruttopreise;
}

// The remainder is padded to two digits: 505 splits into 5 and 5 and gives "5.05 %", not "5.5 %".
std::string PercentText(std::int32_t rate) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%02d %%", rate / 100, rate % 100);
  return buf;
}

std::string DefaultFeldName(int n) { return EinstellungString(IDS_FELDNAME_FIRST + n); }

// Subtracting 13 turns label 14 into rate class 1 and 15 into class 2. The rate is part of the row
// text alone; a restored name comes from DefaultFeldName without it.
std::string FeldRowLabel(int n) {
  std::string label = DefaultFeldName(n);
  if (n == 14 || n == 15) label += " " + PercentText(GetMwstSatz(n - 13, 0));
  return label;
}

bool RestoreFeldNamen(FelderPageValues& f, const AskPort& ask) {
  const unsigned flags = plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2;
  if (ask(SettingsString(IDS_STANDARD_WIEDERHERSTELLEN), flags) != plat::kIdOk) return false;
  for (int n = 0; n < FelderPageValues::kFelder; ++n) f.namen[n] = DefaultFeldName(n);
  return true;
}

std::vector<std::string> MwstDruckenItems() {
  // The rate goes in by plain text replacement, so its own percent sign is never read as a format.
  std::string nur = SettingsString(IDS_MWST_NUR);
  const auto at = nur.find("%s");
  if (at != std::string::npos) nur.replace(at, 2, PercentText(GetMwstSatz(2, 0)));
  return {SettingsString(IDS_MWST_BEIDE), nur, SettingsString(IDS_MWST_KEINE)};
}

std::array<std::string, 4> MahnRow(int n, const MahnStufeValues& m) {
  return {RechnungString(IDS_MAHNSTUFE_FIRST + n), WithNumber(SettingsString(IDS_TAGE_N), m.tage), FormatCents(m.gebuehr),
          SettingsString(m.used ? IDS_JA : IDS_NEIN)};
}

// Entry 0 stands for no letterhead, so letterhead n sits at index n + 1.
std::vector<std::string> BriefpapierItems() {
  std::vector<std::string> items{EditorString(286)};
  CRechnungSettings s;
  for (int n = 0; n < CRechnungSettings::kLetterheads; ++n) items.push_back(s.GetBriefpapierName(n));
  return items;
}

bool LookUpOwnBank(BankPageValues& b, std::string& last_blz, const BankLookUpPort& look_up) {
  if (b.blz == last_blz) return false;
  // Remembered before the look-up, so a code that failed is not tried again until it changes, and
  // a bank name typed by hand stays.
  last_blz = b.blz;
  BankLookUpResult found;
  if (b.blz.size() != BankPageValues::kBlzMax || !look_up || !look_up(b.blz, found)) return false;
  b.bank = plat::CutChars(found.name, BankPageValues::kBankMax);
  b.url = found.url;
  return true;
}

PageCheck CheckBankPage(BankPageValues& b) {
  // An empty code passes; a wrong length returns before the bank name is touched.
  if (!b.blz.empty() && b.blz.size() != BankPageValues::kBlzMax) return {IDS_BLZ_FALSCH, 1033};
  b.bank.erase(std::remove(b.bank.begin(), b.bank.end(), ';'), b.bank.end());
  if (!IsValidDtausText(b.inhaber)) return {IDS_UNGUELTIGE_ZEICHEN, 1036};
  return {};
}
