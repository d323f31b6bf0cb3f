// The data-version update of settings and documents.
#include "data/settings_migration.h"

#include "core/progress.h"
#include "data/rechnung.h"
#include "data/rechnung_arithmetik.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"

namespace {

constexpr int kDataVersion = 2;

// Every document gets the current VAT rates and, unless it already has one, the
// current price mode. The progress bar runs over the slots.
bool StampDocuments() {
  const int count = g_RechnungDatei.GetRecordCount();
  const bool progress = BeginProgress(count, 0) != 0;
  bool ok = true;
  for (int slot = 0; slot < count; ++slot) {
    if (progress) StepProgress(slot + 1);
    CRechnung rechnung;
    if (!rechnung.Load(slot) || rechnung.Belegt != 1) continue;
    StampMwstSaetze(rechnung);
    if (rechnung.BruttoNettoEintragen == 0) {
      rechnung.BruttoNettoEintragen = 1;
      rechnung.Bruttopreise = IsBruttopreise(0);
    }
    if (!rechnung.Save()) ok = false;
  }
  if (progress) EndProgress();
  return ok;
}

}  // namespace

int UpdateDataVersion() {
  CRechnungSettings ini;
  const int version = ini.GetInt("v14", 0);
  if (version >= kDataVersion) return 1;
  if (version == 0) {
    ini.Set(settings::kMwstDrucken, ini.GetInt("KeinMwst7", 0));
    ini.Set(settings::kRabattDrucken, ini.GetInt("KeinRabatt", 0) == 0 ? 1 : 0);
  }
  if (!StampDocuments()) return 0;
  return ini.WriteInt("v14", kDataVersion);
}
