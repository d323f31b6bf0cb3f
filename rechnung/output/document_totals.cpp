// Totals for the document output and the refusal of sums that do not fit.
#include "output/document_totals.h"

#include "core/message_sink.h"
#include "data/rechnung.h"
#include "output/document_number.h"

bool DocumentTotals(CRechnung& r, CRechnungSummen& sums, const std::string& what) {
  if (ComputeTotals(r, sums)) return true;
  ShowStandardMessage("Summe zu gro\xC3\x9F\n\nDie Summen des Dokuments " + DocumentNumberText(r) +
                          " sind zu gro\xC3\x9F f\xC3\xBCr das Programm. Das Dokument wird nicht " + what + ".",
                      plat::kMbOk | plat::kMbIconError);
  return false;
}

std::int32_t PrintedPorto(const CRechnung& r, const CRechnungSummen& sums) {
  return r.Bruttopreise != 0 ? r.Porto - sums.porto_mwst : r.Porto;
}
