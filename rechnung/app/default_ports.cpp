// Filling the editor's and the cash-on-delivery ports with the dialogs of the
// article view and of the notice.
#include "app/default_ports.h"

#include <utility>

#include "dialogs/nachnahme_werbung_dlg.h"
#include "editor/editor_ports.h"
#include "output/nachnahme.h"
#include "views/artikel/artikel_sheet.h"

int EditNewArtikel(CArtikel& artikel, plat::ui::Window* parent) {
  return EditArtikelProperties(artikel, parent) ? 1 : 0;
}

void ShowNachnahmeNotice() {
  CNachnahmeWerbungDlg dlg(nullptr);
  dlg.DoModal();
}

void InstallDefaultPorts() {
  GetEditorPorts().edit_artikel = EditNewArtikel;
  NachnahmePorts nachnahme = DefaultNachnahmePorts();
  nachnahme.show_notice = ShowNachnahmeNotice;
  SetNachnahmePorts(std::move(nachnahme));
}
