// The document row that the journal and the direct-debit view share: date,
// number, description, customer, VAT, gross and open amount, with the amounts
// kept in 64 bits for the sum row.
#pragma once

#include <cstdint>
#include <vector>

#include "views/liste/view_list.h"

class CKundenNamenListe;
class CRechnung;

namespace views {

struct RechnungBetraege {
  std::int64_t mwst = 0, brutto = 0, offen = 0;  // offen: never below 0
};

// "Datum", "Nummer", "Rechnung", "Kunde", "MwSt.", "Brutto", "Offen".
std::vector<ViewColumn> RechnungColumns();
// The sample texts of the column widths; column 2 takes the rest.
std::vector<std::string> RechnungColumnSamples();
// The row of the document (item data its Nummer) and its amounts: the open
// amount is gross less paid, shown in red when above 0.
ViewRow RechnungRow(CRechnung& r, CKundenNamenListe& namen, RechnungBetraege& betraege);

}  // namespace views
