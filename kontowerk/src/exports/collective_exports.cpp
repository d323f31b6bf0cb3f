// The collective orders: the caller's items become one DTAUS file that goes to
// the bank with one TAN; the outcome comes back per item.
#include <cstdint>
#include <vector>

#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "core/money.h"
#include "exports/collective_order.h"
#include "exports/export_api.h"
#include "hbci/hbci_dialog.h"
#include "hbci/hbci_konto.h"
#include "hbci/mem_file.h"
#include "hbci/wiped_bytes.h"
#include "platform/codec.h"

namespace {

enum class Kind { kTransfer, kDebit };

bool BuildFile(const CHbciKonto& own, HbciPosten* items, int count, const std::string& key, std::string* bytes) {
  CDtausDatei file;
  SetOrderHeader(file, own, key);
  for (int i = 0; i < count; ++i) {
    HbciPosten& item = items[i];
    item.nStatus = 2;
    CDtausPosten posten;
    posten.Betrag = RoundCents(item.nBetrag * 0.01);
    posten.Konto.SetBlz(ReadField(item.szBlz));
    posten.Konto.SetKto(ReadField(item.szKontonummer));
    posten.Konto.Inhaber = plat::FromCp1252(plat::ToCp1252Cut(ReadField(item.szName), 29));
    posten.Text = JoinPurpose(ReadField(item.szVerwendung1), ReadField(item.szVerwendung2));
    if (!file.AddPosten(posten)) return false;
  }
  return file.WriteDtaus(*bytes) == 1;
}

// Status 3 with a readable list of rejected items: those 2, the others 1.
void SetItemStatuses(HbciPosten* items, int count, std::int32_t status, const std::string& failed_items) {
  std::vector<bool> rejected;
  const bool named = status == 3 && ParseRejectedItems(failed_items, count, &rejected);
  for (int i = 0; i < count; ++i) {
    items[i].nStatus = named ? (rejected[static_cast<std::size_t>(i)] ? 2 : 1) : status;
  }
}

int SendBatch(HbciKontoInfo* own_block, HbciSammelAuftrag* batch, Kind kind) {
  if (!batch) return 0;
  batch->nStatus = 2;
  g_strLastError.clear();
  CHbciKonto own;
  if (!ReadKonto(own_block, true, &own)) return 0;
  const int count = batch->nAnzahl;
  HbciPosten* items = ReadPointer<HbciPosten>(&batch->pPosten);
  // A count without items, or a negative count, is never read.
  if (count < 0 || (count > 0 && !items)) return 0;
  const std::string key = kind == Kind::kTransfer                               ? "51"
                          : plat::EqualsNoCase(ReadField(batch->szTextschluessel), "04") ? "04"
                                                                                          : "05";
  std::string bytes;
  if (!BuildFile(own, items, count, key, &bytes)) {
    WriteField(batch->szStatusText, "Zahlungsangaben fehlerhaft. Vorgang abgebrochen.", 498);
    return 0;
  }
  CHbciDialog engine;
  if (!engine.IsSynchronized(own) && !engine.Synchronize(own)) {
    WriteField(batch->szStatusText, "Konto konnte nicht synchronisiert werden. Vorgang abgebrochen.", 498);
    g_strLastError = engine.GetErrorText();
    return 0;
  }
  std::string tan;
  ReadSecret(batch->szTan, sizeof batch->szTan, &tan);
  std::int32_t status = 2;
  std::string status_text, failed_items;
  const MemFile file(bytes);
  const int sent = kind == Kind::kTransfer
                       ? engine.SendCollectiveTransfer(own, file, tan, &status, &status_text, &failed_items)
                       : engine.SendCollectiveDebit(own, file, tan, &status, &status_text, &failed_items);
  WipeString(tan);
  batch->nStatus = status;
  WriteField(batch->szStatusText, status_text, 498);
  // The statuses as the bank answered, also when the dialog end failed after the
  // bank took the order: the caller books what was accepted and sends it only once.
  if (status == 1 || status == 3) SetItemStatuses(items, count, status, failed_items);
  g_strLastError = engine.GetErrorText();
  return sent && engine.GetErrorText().empty() ? 1 : 0;
}

}  // namespace

KONTOWERK_EXPORT int HbciSammelUeberweisung(HbciKontoInfo* konto, HbciSammelAuftrag* batch) {
  return SendBatch(konto, batch, Kind::kTransfer);
}

KONTOWERK_EXPORT int HbciSammelLastschrift(HbciKontoInfo* konto, HbciSammelAuftrag* batch) {
  return SendBatch(konto, batch, Kind::kDebit);
}
