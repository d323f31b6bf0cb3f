// The statement download: the booked lines of a period as an array of entries in
// memory of the platform's global heap, which the caller frees.
#include <cstdio>
#include <vector>

#include "core/datum.h"
#include "core/split_string.h"
#include "exports/export_api.h"
#include "hbci/hbci_dialog.h"
#include "hbci/hbci_konto.h"
#include "hbci/mem_file.h"
#include "platform/global_memory.h"
#include "statements/mt940_parser.h"

namespace {

// Fetches a period's statement data through the bank dialog, parses it into entries and copies
// them into one block of HbciUmsatz records for the caller. The request supplies the period and
// receives count and pointer. A date that is empty or cannot be read becomes a default CDatum and
// does not fail the call.
CDatum ParseDate(const char (&field)[11]) {
  CDatum date;
  const std::string text = ReadField(field);
  if (text.empty() || !date.Parse(text)) return CDatum();
  return date;
}

void FillEntry(const CMt940Entry& e, HbciUmsatz* out) {
  out->nTyp = e.type;
  out->nHaben = e.credit;
  out->nAuszug = e.statementNumber;
  out->nGvc = e.businessCode;
  out->nBetrag = e.amount;
  out->nSaldo = e.balance;
  WriteField(out->szWaehrung, e.currency);
  char date[16];
  // The fifth of March 2004 becomes "05.03.2004", ten characters and a zero.
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", e.date.GetDay(), e.date.GetMonth(), e.date.GetYear());
  WriteField(out->szDatum, date);
  const CSplitString lines(e.purpose, '\n');
  // Up to nine purpose lines are kept, each cut to 27 characters plus its zero; further lines are
  // dropped. Unused ones stay empty because the block was allocated zeroed.
  for (int i = 0; i < 9 && i < lines.GetCount(); ++i) WriteField(out->szVerwendung[i], 28, lines.GetAt(i), 27);
  WriteField(out->szBuchungstext, e.postingText);
  WriteField(out->szKontonummer, e.ownAccount);
  WriteField(out->szBlz, e.ownBankCode);
  WriteField(out->szName, e.partnerName);
  WriteField(out->szGegenKonto, e.partnerAccount);
  WriteField(out->szGegenBlz, e.partnerBankCode);
}

}  // namespace

KONTOWERK_EXPORT int HbciUmsatzHolen(HbciKontoInfo* block, HbciUmsatzAnfrage* request) {
  g_strLastError.clear();
  CHbciKonto account;
  if (!request || !ReadKonto(block, true, &account)) return 0;
  const CDatum from = ParseDate(request->szVon);
  const CDatum to = ParseDate(request->szBis);
  CHbciDialog engine;
  MemFile data;
  if ((!engine.IsSynchronized(account) && !engine.Synchronize(account)) ||
      !engine.FetchStatements(account, data, from, to)) {
    g_strLastError = engine.GetErrorText();
    return 0;
  }
  std::vector<CMt940Entry> entries;
  CMt940Parser().Parse(data.Bytes(), &entries);
  request->nAnzahl = static_cast<std::int32_t>(entries.size());
  // An empty period is a success. pUmsaetze is not written then, so the caller must go by nAnzahl
  // before using the pointer.
  if (entries.empty()) return 1;
  auto* out = static_cast<HbciUmsatz*>(plat::GlobalAllocZeroed(entries.size() * sizeof(HbciUmsatz)));
  if (!out) {
    // Takes back the count set above, so it never promises entries that were not allocated.
    request->nAnzahl = 0;
    return 0;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) FillEntry(entries[i], &out[i]);
  // Handed over only once all entries are filled; from here the block belongs to the caller.
  WritePointer(&request->pUmsaetze, out);
  return 1;
}
