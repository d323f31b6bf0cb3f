// The Postbank import's storing half: the reader's entries go through the same
// duplicate check as a download, without account record.
#include "manager/postbank_store.h"

#include "accounts/statement_store.h"
#include "core/data_path.h"
#include "dialogs/bank_message.h"
#include "statements/postbank_import.h"
#include "ui/file_dialogs.h"

int ImportPostbankFile(const std::string& path, int& newCount, bool* refused) {
  newCount = 0;
  CPostbankImport reader;
  const int read = reader.ReadFile(path, 0);
  if (refused) *refused = reader.Refused();
  if (!read) return 0;
  if (reader.GetCount() == 0) return 1;
  return StoreStatementEntries(reader.GetEntries().data(), reader.GetCount(), nullptr, newCount);
}

int ImportPostbankChosenFile() {
  std::string name = "pb_giro*.txt";
  std::string path;
  if (!SelectFileDialog("Postbank-Umsätze (pb_giro*.txt)|pb_giro*.txt||", GetProgramDir(), name, path)) return 0;
  int new_count = 0;
  bool refused = false;
  if (!ImportPostbankFile(path, new_count, &refused)) {
    if (!refused) BankMessageId(147, plat::kMbOk | plat::kMbIconError);
    return 0;
  }
  return new_count;
}
