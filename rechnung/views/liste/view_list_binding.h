// Shows a view model's rows in a report list and its sum row.
#pragma once

#include <string>
#include <vector>

#include "views/liste/view_list.h"

class CListCtrlEx;

namespace views {

// Columns with titles, alignments and sort types; widths from the sample texts
// (empty: from the titles) with the stretch column taking the rest.
void BindColumns(CListCtrlEx& list, const ViewList& model, const std::vector<std::string>& samples, int stretch);
// Replaces the items by the model's rows and writes the sum row, keeping the
// selection by item data.
void ShowRows(CListCtrlEx& list, const ViewList& model);
// The rows selected in the list, in order.
std::vector<int> SelectedRows(const CListCtrlEx& list);

}  // namespace views
