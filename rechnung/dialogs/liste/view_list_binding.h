// Shows a view model's rows in a report list and its sum row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/liste/view_list.h"

class CListCtrlEx;
namespace plat::ui {
struct Notification;
}

namespace views {

// Columns with titles, alignments and sort types; widths from the sample texts
// (empty: from the titles) with the stretch column taking the rest.
void BindColumns(CListCtrlEx& list, const ViewList& model, const std::vector<std::string>& samples, int stretch);
// Shows the model's rows in place of the items and writes the sum row, keeping
// the selection by item data. The list reads the rows from the model without
// a copy: after each change of its rows the model is shown again (a change of
// their order to the one on screen, or one row rewritten in place and
// redrawn, excepted), and the model outlives the list's use of it.
void ShowRows(CListCtrlEx& list, const ViewList& model);
// The model rows of the items selected in the list (found by item data, so a
// list sorted by a column click still names the right rows).
std::vector<int> SelectedRows(const CListCtrlEx& list, const ViewList& model);
// The model row of a list item; -1 when none.
int ModelRow(const CListCtrlEx& list, const ViewList& model, int item);
// When n tells that a click on the list's heading has sorted it: the item data
// in the order now on screen, for the model's rows to follow (so its exports,
// sums and later refills show what the user sees). Otherwise nothing.
std::optional<std::vector<std::intptr_t>> HeadingSortOrder(const plat::ui::Notification& n, const CListCtrlEx* list);
// Prints the list as the module views print their lists: portrait, 10 points,
// the printable area; 1 when printed.
int PrintViewList(CListCtrlEx& list, const std::string& title);

}  // namespace views
