// Document numbers: the duplicate test and the checked append of a new document.
#include "editor/rechnung_nummer.h"

#include "data/beleg_index.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "editor/editor_ports.h"
#include "platform/msgbox_flags.h"
#include "res/editor_strings.h"

bool IsRechnungsnummerVergeben(std::int32_t nummer, const CRechnung& self) {
  return GetBelegIndex().NummerVergeben(nummer, self.Belegt == 1 ? self.Dnr : -1);
}

int AppendNeueRechnung(CRechnung& rechnung) {
  if (!g_RechnungDatei.HoldGuard()) return 0;
  bool replaced = false;
  if (rechnung.Typ != CRechnung::kAngebot && IsRechnungsnummerVergeben(rechnung.Extern, rechnung)) {
    replaced = rechnung.AssignExtern() != 0;
    if (replaced) CRechnungSettings().Set(settings::kRnr, rechnung.Extern);
  }
  const int ok = rechnung.Append();
  g_RechnungDatei.ReleaseGuard();
  if (replaced) EditorMessage(IDS_NUMMER_VERGEBEN, plat::kMbOk | plat::kMbIconInformation);
  return ok;
}
