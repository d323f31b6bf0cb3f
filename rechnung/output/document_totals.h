// The totals a document is output with: the five sums of ComputeTotals, the
// postage as printed beside them, and the refusal of a document whose sums do
// not fit, which is never printed, rendered or handed over with wrong figures.
#pragma once

#include <cstdint>
#include <string>

#include "data/rechnung_arithmetik.h"

class CRechnung;

// The document's totals; false after a German message naming the document and
// what was refused (what: "gedruckt", ...) when ComputeTotals refuses them.
bool DocumentTotals(CRechnung& r, CRechnungSummen& sums, const std::string& what);

// The postage of the totals block: in gross price mode the net postage (Porto
// minus the VAT on postage that the VAT line already holds), so the printed
// figures add up to the gross total; Porto as stored in net price mode.
std::int32_t PrintedPorto(const CRechnung& r, const CRechnungSummen& sums);
