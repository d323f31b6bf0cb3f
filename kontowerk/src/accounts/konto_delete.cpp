// Deleting an account together with its statement lines.
#include "accounts/account_number.h"
#include "accounts/konto.h"
#include "accounts/umsatz.h"

namespace {

// Marks every line in use of that bank code and account number deleted.
void DeleteStatementLines(const std::string& blz, const std::string& kontonummer) {
  CUmsatz line;
  while (line.ReadNext(nullptr, 0)) {
    if (line.Blz == blz && SameAccountNumber(line.Kontonummer, kontonummer)) line.Delete(-1);
  }
}

}  // namespace

int CKonto::DeleteKonto(std::int32_t nummer) {
  if (!LoadByNummer(nummer)) return 0;
  // The slot keeps its bytes after deletion, so the PIN goes first.
  WipePin();
  if (!Delete(-1)) return 0;
  DeleteStatementLines(Blz, Kontonummer);
  return 1;
}
