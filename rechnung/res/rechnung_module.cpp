// The program's resource module: the notice dialog shown when the
// cash-on-delivery product is missing, its picture and the string tables.
#include "res/rechnung_module.h"

#include "rechnung_art.h"
#include "banking/banking_resources.h"
#include "import/import_admin_liste_resources.h"
#include "res/editor_resources.h"
#include "res/shell_resources.h"
#include "res/strings.h"
#include "res/strings_einstellungen.h"
#include "settings/settings_strings.h"
#include "views/adressen/adress_resources.h"
#include "views/einzug/einzug_resources.h"
#include "views/journal/journal_resources.h"
#include "views/lieferung/liefer_resources.h"
#include "views/mahnung/mahnung_resources.h"
#include "views/ressourcen/listen_resources.h"

namespace {

using plat::ui::ControlKind;

// Assembles the program's resources into one module. Build adds the notice dialog and its picture,
// then passes the module to one function per area to add its own resources. RechnungModule keeps
// the result and hands it out read-only, so whatever the module is to contain has to be registered
// within Build. Dialog and picture are tied only by the number IDB_NACHNAHME_WERBUNG, which both
// must use.
plat::ui::DialogTemplate NachnahmeWerbungTemplate() {
  plat::ui::DialogTemplate t{IDD_NACHNAHME_WERBUNG, "Porvello nicht gefunden", 262, 112, "MS Sans Serif", 8, 0, {}};
  // The button is centred: 106 plus half its width of 50 is 131, half of 262. The text ends at
  // 255, leaving the margin of 7 that the picture has on the left.
  t.controls = {
      {ControlKind::kPicture, -1, "", 7, 7, 40, 40, 0, IDB_NACHNAHME_WERBUNG, 0},
      {ControlKind::kOwnerDrawButton, IDC_NACHNAHME_TEXT, "<html>", 55, 7, 200, 76, 0, 0, 0},
      {ControlKind::kDefPushButton, 1, "&Schliessen", 106, 91, 50, 14, plat::ui::kStyleTabStop, 0, 0},
  };
  return t;
}

plat::ui::Module Build() {
  plat::ui::Module m("rechnung");
  m.AddDialog(NachnahmeWerbungTemplate());
  m.AddBitmap(IDB_NACHNAHME_WERBUNG, rechnung_art_porvello_notice_png());
  AddRechnungStrings(m);
  AddEinstellungStrings(m);
  AddEditorResources(m);
  AddShellResources(m);
  AddListeAdminImportResources(m);
  AddListenResources(m);
  AddSettingsSheetResources(m);
  AddAdressResources(m);
  AddJournalResources(m);
  AddLieferResources(m);
  AddMahnungResources(m);
  AddEinzugResources(m);
  AddBankingResources(m);
  return m;
}

}  // namespace

const plat::ui::Module& RechnungModule() {
  // Built on the first call and only once, even if several threads arrive together; the reference
  // stays valid until the program ends.
  static const plat::ui::Module module = Build();
  return module;
}
