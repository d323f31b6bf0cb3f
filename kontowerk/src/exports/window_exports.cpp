// The exports that open the library's own windows: the account manager, the
// Postbank statement import and the bank-list import.
#include <string>

#include "dialogs/bank_message.h"
#include "exports/export_api.h"
#include "exports/manager_binding.h"
#include "hbci/bank_list_import.h"
#include "ui/file_dialogs.h"

KONTOWERK_EXPORT int HbciUmsatzApi(int start_refresh) { return RunAccountManager(start_refresh); }

KONTOWERK_EXPORT int HbciPostbankImport() {
  std::string name = "pb_giro*.txt";
  std::string path;
  if (!SelectFileDialog("Postbank-Umsätze (pb_giro*.txt)|pb_giro*.txt||", "", name, path)) return 0;
  const int imported = ImportPostbankStatements(path);
  if (imported < 0) {
    BankMessageId(147, plat::kMbOk | plat::kMbIconError);
    return 0;
  }
  return imported;
}

KONTOWERK_EXPORT int HbciImportCSV() {
  ImportBankList([] {
    std::string name, path;
    return SelectFileDialog("", "", name, path) ? path : std::string();
  });
  return 0;
}
