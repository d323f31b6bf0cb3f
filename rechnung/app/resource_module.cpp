// The program's resource module: every room adds its dialog templates,
// pictures and strings, in a fixed order.
#include "res/rechnung_module.h"

#include "app/shell_resources.h"
#include "banking/banking_resources.h"
#include "dialogs/mailkonto/mail_konto_dlg.h"
#include "dialogs/nachnahme_werbung_dlg.h"
#include "editor/editor_resources.h"
#include "import/kelmar_dlg.h"
#include "res/strings.h"
#include "res/strings_einstellungen.h"
#include "settings/settings_strings.h"
#include "views/admin/admin_dlg.h"
#include "views/adressen/adress_resources.h"
#include "views/einzug/einzug_resources.h"
#include "views/journal/journal_resources.h"
#include "views/kundenliste/liste_dlg.h"
#include "views/lieferung/liefer_resources.h"
#include "views/mahnung/mahnung_resources.h"
#include "views/ressourcen/listen_resources.h"

namespace {

// Collects the resources of all rooms in one module, which is built at the first request and
// shared from then on. The Add functions receive it by reference while it can still be changed;
// callers get it as const, so a new room has to add its resources in Build.
plat::ui::Module Build() {
  plat::ui::Module m("rechnung");
  AddNachnahmeWerbungResources(m);
  AddMailKontoResources(m);
  AddRechnungStrings(m);
  AddEinstellungStrings(m);
  AddEditorResources(m);
  AddShellResources(m);
  AddListeResources(m);
  AddAdminResources(m);
  AddKelmarResources(m);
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

// The static is initialised once, at the first call. No Add function may call RechnungModule()
// itself, because entering the initialisation again from within is undefined behaviour.
const plat::ui::Module& RechnungModule() {
  static const plat::ui::Module module = Build();
  return module;
}
