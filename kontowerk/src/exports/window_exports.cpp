// The exports that open the library's own windows: the account manager, the
// Postbank statement import and the bank-list import.
#include <string>

#include "exports/export_api.h"
#include "hbci/bank_list_import.h"
#include "manager/konten_dlg.h"
#include "manager/postbank_store.h"
#include "platform/ui/main_window.h"
#include "ui/file_dialogs.h"

// The account manager, modally; the statement lines it added while it was open.
KONTOWERK_EXPORT int HbciUmsatzApi(int start_refresh) {
  CKontenDlg dlg(plat::ui::CurrentMainWindow());
  dlg.Model().AutoAktualisieren = start_refresh;
  dlg.DoModal();
  return dlg.Model().NeueUmsaetze.load();
}

// The file choice ("pb_giro*.txt"), the import and message 147 on failure.
KONTOWERK_EXPORT int HbciPostbankImport() { return ImportPostbankChosenFile(); }

KONTOWERK_EXPORT int HbciImportCSV() {
  ImportBankList([] {
    std::string name, path;
    return SelectFileDialog("", "", name, path) ? path : std::string();
  });
  return 0;
}
