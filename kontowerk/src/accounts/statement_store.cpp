// Statement entries into "umsatz.dat": build the lines, find which of them are
// stored already, append the rest.
#include "accounts/statement_store.h"

#include <vector>

#include "accounts/account_number.h"
#include "accounts/account_tables.h"
#include "accounts/konto.h"
#include "accounts/umsatz.h"
#include "accounts/umsatz_filter.h"
#include "platform/codec.h"
#include "statements/mt940_entry.h"

namespace {

CUmsatz MakeLine(const CMt940Entry& e, const CKonto* konto) {
  CUmsatz u;
  u.Typ = CUmsatz::kLine;
  u.SetName(e.postingText);
  if (konto) u.Nummer = konto->Nummer;
  u.Extern = e.businessCode;
  u.Datum = e.date;
  u.Betrag = e.amount;
  u.Saldo = e.balance;
  u.Kontonummer = StatementAccountNumber(e.ownAccount);
  u.Blz = plat::CutChars(e.ownBankCode, 8);
  u.Auftraggeber = plat::CutChars(e.partnerName, 54);
  u.Verwendungszweck = plat::CutChars(e.purpose, 243);
  u.Waehrung = plat::CutChars(e.currency, 3);
  u.Auszugsnummer = e.statementNumber;
  u.Haben = e.credit ? 1 : 0;
  return u;
}

// The stored lines worth comparing: the period of all entries, and the account of
// the first entry when that is a statement line (else any account).
CUmsatzFilter FilterFor(const CMt940Entry* entries, int count) {
  CUmsatzFilter filter;
  for (int i = 0; i < count; ++i) {
    const CDatum& d = entries[i].date;
    if (!filter.Von.IsSet() || d.IsBefore(filter.Von)) filter.Von = d;
    if (!filter.Bis.IsSet() || d.IsAfter(filter.Bis)) filter.Bis = d;
  }
  if (entries[0].type == CMt940Entry::kTransaction) {
    filter.Kontonummer = StatementAccountNumber(entries[0].ownAccount);
    filter.Blz = plat::CutChars(entries[0].ownBankCode, 8);
  }
  return filter;
}

// Marks, for every stored line, the first new line not yet marked that is the
// same booking; one stored line accounts for at most one new line.
std::vector<bool> MarkStored(const std::vector<CUmsatz>& lines, const CUmsatzFilter& filter) {
  std::vector<bool> stored(lines.size(), false);
  CUmsatz found;
  while (found.FindNext(filter)) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!stored[i] && lines[i].IsSame(found)) {
        stored[i] = true;
        break;
      }
    }
  }
  return stored;
}

}  // namespace

int StoreStatementEntries(const CMt940Entry* entries, int count, const CKonto* konto, int& new_count) {
  new_count = 0;
  if (count <= 0) return 1;
  std::vector<CUmsatz> lines;
  for (int i = 0; i < count; ++i)
    if (entries[i].type == CMt940Entry::kTransaction) lines.push_back(MakeLine(entries[i], konto));
  if (lines.empty()) return 1;
  const std::vector<bool> stored = MarkStored(lines, FilterFor(entries, count));
  // A comparison scan that stopped early could not see every stored line, so
  // writing now could store lines twice: write nothing.
  if (g_UmsatzDatei.ScanFailed()) return 0;
  // Each line goes behind the last slot under the store's guard lock, so running
  // copies never write into the same slot.
  // A line that cannot be written makes the result 0, so that the caller keeps
  // the period and asks for the line again.
  int result = 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (stored[i]) continue;
    if (lines[i].Append()) ++new_count;
    else result = 0;
  }
  return result;
}
