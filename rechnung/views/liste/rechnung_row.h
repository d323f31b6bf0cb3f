// The document row that the journal and the direct-debit view share: date,
// number, description, customer, VAT, gross and open amount, with the amounts
// kept in 64 bits for the sum row, and that sum row; loading a row's document
// and deleting the documents of rows, which the dunning view shares too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/liste/view_list.h"

class CKundenNamenListe;
class CRechnung;

namespace views {

// The amounts of a document row (ViewRow::amounts); offen is never below 0.
enum RechnungBetrag : std::size_t { kMwst, kBrutto, kOffen };

// "Datum", "Nummer", "Rechnung", "Kunde", "MwSt.", "Brutto", "Offen".
std::vector<ViewColumn> RechnungColumns();
// The sample texts of the column widths; column 2 takes the rest.
std::vector<std::string> RechnungColumnSamples();
// The row of the document (item data its Nummer) with its amounts: the open
// amount is gross less paid, shown in red when above 0.
ViewRow RechnungRow(CRechnung& r, CKundenNamenListe& namen);
// "Gesamt:", "%d Rechnung(en)" and the sums of VAT, gross and open amount.
std::vector<std::string> RechnungFooter(const ViewList& list);
// The document's number as the lists show it: "%d/%02d" of the number and the
// year modulo 100.
std::string BelegNummer(const CRechnung& r);

// Loads the document of the row (its item data is the Nummer); false for a row
// outside the list or a document no longer in use.
bool LoadRechnungOfRow(const ViewList& list, int row, CRechnung& r);

// Asks with message 156 for the number of rows; on OK marks each row's document
// not in use and removes the rows of those deleted. Payments and orders of the
// documents stay. True when a document was deleted.
bool DeleteRechnungRows(ViewList& list, const std::vector<int>& rows,
                        const std::function<int(const std::string& text, unsigned flags)>& message);

}  // namespace views
