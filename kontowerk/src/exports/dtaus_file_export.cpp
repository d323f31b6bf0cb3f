// The submission of a DTAUS direct-debit file that another program wrote: its
// payments go to the bank in batches of the bank's limit, each with a TAN of its
// own, and the file is written back with the accepted payments marked (status
// digit 1 in their document reference).
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "core/message_sink.h"
#include "core/money.h"
#include "dialogs/tan_dlg.h"
#include "exports/collective_order.h"
#include "exports/export_api.h"
#include "hbci/hbci_dialog.h"
#include "hbci/hbci_konto.h"
#include "hbci/mem_file.h"
#include "hbci/wiped_bytes.h"
#include "platform/codec.h"
#include "platform/ui/main_window.h"
#include "statements/dtaus_reader.h"

namespace {

constexpr unsigned kErrorBox = plat::kMbOk | plat::kMbIconError;

std::int32_t SumCents(CDtausDatei& file) {
  std::int64_t sum = 0;
  CDtausPosten p;
  for (int i = 0; i < file.GetPostenCount(); ++i) {
    if (file.GetPosten(i, p)) sum += std::llround(p.Betrag * 100.0);
  }
  return static_cast<std::int32_t>(sum);
}

// The TAN for the next batch; false when the user cancelled.
bool AskTan(const CHbciKonto& own, const std::string& total, int max_items, std::string* tan) {
  CTanDlg dlg(plat::ui::CurrentMainWindow());
  dlg.Blz = own.bankleitzahl;
  dlg.Kontonummer = own.kontonummer;
  dlg.Inhaber = own.inhaber;
  dlg.Gesamt = total;
  dlg.MaxPosten = max_items;
  if (dlg.DoModal() != plat::kIdOk) return false;
  tan->assign(dlg.Tan);
  return true;
}

// The payments first..first+n-1 of the read file, status digit 0, as one batch.
bool BuildBatch(CDtausDatei& read, int first, int n, const CHbciKonto& own, std::string* bytes) {
  CDtausDatei batch;
  SetOrderHeader(batch, own, plat::EqualsNoCase(read.GetTextKey(), "04") ? "04" : "05");
  CDtausPosten p;
  for (int i = first; i < first + n; ++i) {
    if (!read.GetPosten(i, p)) return false;
    p.Kennziffer = 0;
    if (!batch.AddPosten(p)) return false;
  }
  return batch.WriteDtaus(*bytes) == 1;
}

// Marks the accepted payments of the batch. Status 3 with the bank's list of
// rejected items leaves those unmarked; a list that cannot be read marks the
// whole batch and tells the user.
void MarkAccepted(CDtausDatei& read, int first, int n, std::int32_t status, const std::string& failed_items) {
  std::vector<bool> rejected(static_cast<std::size_t>(n), false);
  if (status == 3 && !ParseRejectedItems(failed_items, n, &rejected)) {
    rejected.assign(static_cast<std::size_t>(n), false);
    ShowStandardMessage(
        "Einige Lastschriften wurden von der Bank nicht akzeptiert. Das Programm konnte die Rückmeldung nicht "
        "korrekt auswerten. Bitte setzen Sie sich mit dem Hersteller in Verbindung.",
        plat::kMbOk | plat::kMbIconWarning);
  }
  CDtausPosten p;
  for (int i = 0; i < n; ++i) {
    if (rejected[static_cast<std::size_t>(i)] || !read.GetPosten(first + i, p)) continue;
    p.Kennziffer = 1;
    read.SetPosten(first + i, p);
  }
}

// Sends batch after batch until all are sent, the user cancels or a batch fails.
void SendBatches(CDtausDatei& read, CHbciKonto& own, CHbciDialog& engine) {
  const int count = read.GetPostenCount();
  const int limit = own.max_sammel_lastschrift;
  const std::string total = FormatCentsWith(SumCents(read), read.GetCurrency());
  for (int first = 0; first < count;) {
    std::string tan;
    if (!AskTan(own, total, limit, &tan)) return;
    const int n = limit > 0 && count - first > limit ? limit : count - first;
    std::string bytes;
    if (!BuildBatch(read, first, n, own, &bytes)) {
      WipeString(tan);
      ShowStandardMessage("Fehler beim Einlesen der Lastschriften. Vorgang abgebrochen.", kErrorBox);
      return;
    }
    std::int32_t status = 2;
    std::string status_text, failed_items;
    const int sent = engine.SendCollectiveDebit(own, MemFile(bytes), tan, &status, &status_text, &failed_items);
    WipeString(tan);
    if (status == 1 || status == 3) MarkAccepted(read, first, n, status, failed_items);
    if (!sent) {
      ShowStandardMessage(status_text, kErrorBox);
      return;
    }
    first += n;
  }
}

}  // namespace

KONTOWERK_EXPORT int QuelvoHbciDtausFile(HbciKontoInfo* block, const char* path_text) {
  if (!path_text) return 0;
  const std::string path = plat::FromCp1252(path_text);
  CDtausDatei read;
  DtausFileStamp stamp;
  if (!ReadDtausFile(path, read, stamp)) return 0;
  CHbciKonto own;
  if (!ReadKonto(block, true, &own)) return 0;
  CHbciDialog engine;
  if (!engine.IsSynchronized(own) && !engine.Synchronize(own)) return 0;
  SendBatches(read, own, engine);
  // Written whole through a temporary file: the old file stays until the new one
  // is complete.
  if (!read.Write(path)) ShowStandardMessage("Der Status der Lastschriften konnte nicht gesichert werden.", kErrorBox);
  return 1;
}
