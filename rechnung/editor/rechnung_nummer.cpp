// Document numbers: the duplicate test, the number check at OK that holds the
// guard for the append, and the checked append of a new document.
#include "editor/rechnung_nummer.h"

#include <optional>

#include "core/record_store.h"
#include "data/beleg_index.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "data/tables.h"
#include "editor/editor_ports.h"
#include "platform/msgbox_flags.h"
#include "res/editor_strings.h"

namespace {

// The hold of the guard that the OK of a new document keeps for its append: the
// number it found free (none while it was taken) and the file's state before
// the check read it.
struct OkHalt {
  bool neu = false;  // a CNeueRechnung lives
  bool gehalten = false;
  std::optional<std::int32_t> frei;
  CDatenDatei::FileState stand;
};

OkHalt& Halt() {
  static OkHalt halt;
  return halt;
}

// Whether the OK's check found the number free and no change of the file came
// since.
bool SchonGeprueft(std::int32_t nummer) {
  const OkHalt& h = Halt();
  CDatenDatei::FileState jetzt;
  return h.gehalten && h.frei == nummer && g_RechnungDatei.ReadState(&jetzt) && jetzt.SameFile(h.stand);
}

}  // namespace

CNeueRechnung::CNeueRechnung() {
  LoeseNeueRechnung();
  Halt().neu = true;
}

CNeueRechnung::~CNeueRechnung() {
  LoeseNeueRechnung();
  Halt().neu = false;
}

bool IsRechnungsnummerVergeben(std::int32_t nummer, const CRechnung& self) {
  return GetBelegIndex().NummerVergeben(nummer, self.Belegt == 1 ? self.Dnr : -1);
}

bool NeueRechnungsnummerFrei(const CRechnung& rechnung) {
  OkHalt& h = Halt();
  if (h.neu && !h.gehalten) h.gehalten = g_RechnungDatei.HoldGuard() != 0;
  h.frei.reset();
  const bool state = h.gehalten && g_RechnungDatei.ReadState(&h.stand);
  const bool frei = rechnung.Extern > 0 && !IsRechnungsnummerVergeben(rechnung.Extern, rechnung);
  if (frei && state) h.frei = rechnung.Extern;
  return frei;
}

void LoeseNeueRechnung() {
  OkHalt& h = Halt();
  if (h.gehalten) g_RechnungDatei.ReleaseGuard();
  h.gehalten = false;
  h.frei.reset();
}

int AppendNeueRechnung(CRechnung& rechnung) {
  if (!g_RechnungDatei.HoldGuard()) {
    LoeseNeueRechnung();
    return 0;
  }
  bool replaced = false;
  if (rechnung.Typ != CRechnung::kAngebot && !SchonGeprueft(rechnung.Extern) &&
      IsRechnungsnummerVergeben(rechnung.Extern, rechnung)) {
    replaced = rechnung.AssignExtern() != 0;
    if (replaced) CRechnungSettings().Set(settings::kRnr, rechnung.Extern);
  }
  const int ok = rechnung.Append();
  g_RechnungDatei.ReleaseGuard();
  LoeseNeueRechnung();
  if (replaced) EditorMessage(IDS_NUMMER_VERGEBEN, plat::kMbOk | plat::kMbIconInformation);
  return ok;
}
