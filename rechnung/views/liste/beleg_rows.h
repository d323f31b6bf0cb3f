// The rows of the documents that the program's one document index hands a
// view, each made by the view's row function. When the index starts a look-up
// again (a document it read differed from the index), the rows made so far are
// dropped; so the rows given, and the amounts their sums are made of, come from
// one pass, and the view swaps them in whole.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/datum.h"
#include "dialogs/liste/view_list.h"

class CRechnung;

namespace views {

// The row of a document; nothing when the view does not list it.
using BelegRow = std::function<std::optional<ViewRow>(CRechnung& r)>;

// Of the customer's documents, quotes included.
ViewRows RowsOfCustomer(std::int32_t kunde, const BelegRow& row);
// Of the documents dated von .. bis that are not quotes.
ViewRows RowsInPeriod(const CDatum& von, const CDatum& bis, const BelegRow& row);
// Of every document that is not a quote.
ViewRows RowsOfInvoices(const BelegRow& row);

}  // namespace views
