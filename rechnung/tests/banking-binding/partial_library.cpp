// A stand-in for the banking library that has only some of its exports: the
// synchronisation and the last error text, but neither the collective debit nor
// the bank list.
#include <cstring>

#include "kontowerk/hbci_blocks.h"

#define PARTIAL_EXPORT extern "C" __attribute__((visibility("default")))

PARTIAL_EXPORT int HbciIsKontoSynchronized(HbciKontoInfo*) { return 0; }
PARTIAL_EXPORT int HbciSynchronizeKonto(HbciKontoInfo*) { return 1; }
PARTIAL_EXPORT char* GlobalGetLastError(char* buffer) {
  std::strcpy(buffer, "Testbibliothek ohne Sammellastschrift");
  return buffer;
}
