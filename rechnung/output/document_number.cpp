// The visible document number "7/05".
#include "output/document_number.h"

#include <cstdio>

#include "data/rechnung.h"

// Extern 7 dated 2005 gives 7/05; even the longest int fits the buffer.
std::string DocumentNumberText(const CRechnung& r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d/%02d", static_cast<int>(r.Extern), r.Date.GetYear() % 100);
  return buf;
}
