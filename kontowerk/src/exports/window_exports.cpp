// The exports that open the library's own windows: the account manager, the
// Postbank statement import and the bank-list import.
#include <string>

#include "exports/export_api.h"
#include "exports/manager_binding.h"
#include "hbci/bank_list_import.h"
#include "manager/postbank_store.h"
#include "ui/file_dialogs.h"

KONTOWERK_EXPORT int HbciUmsatzApi(int start_refresh) { return RunAccountManager(start_refresh); }

// The file choice ("pb_giro*.txt"), the import and message 147 on failure.
KONTOWERK_EXPORT int HbciPostbankImport() { return ImportPostbankChosenFile(); }

KONTOWERK_EXPORT int HbciImportCSV() {
  ImportBankList([] {
    std::string name, path;
    return SelectFileDialog("", "", name, path) ? path : std::string();
  });
  return 0;
}
