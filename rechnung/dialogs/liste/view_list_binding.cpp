// Filling a report list from a view model.
#include "dialogs/liste/view_list_binding.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "ui/list_ctrl_ex.h"

namespace views {
namespace {

// A view model's rows as the list reads them.
class ViewListRows final : public plat::ui::ListRowSource {
 public:
  explicit ViewListRows(const ViewList& list) : list_(list) {}
  int RowCount() const override { return static_cast<int>(list_.rows.size()); }
  // The text is a view into the row's packed buffer and lasts only as long as that buffer. A
  // negative column turns into a huge index, for which View returns an empty text.
  std::string_view RowText(int row, int column) const override { return Row(row).cells.View(static_cast<std::size_t>(column)); }
  int RowImage(int row) const override { return Row(row).image; }
  std::intptr_t RowParam(int row) const override { return Row(row).data; }

 private:
  // The index is not checked: row must lie in 0 .. RowCount() - 1.
  const ViewRow& Row(int row) const { return list_.rows[static_cast<std::size_t>(row)]; }
  const ViewList& list_;
};

std::vector<std::intptr_t> SelectedData(const CListCtrlEx& list) {
  std::vector<std::intptr_t> selected;
  // The cursor starts before the first item and is handed to each call, so the search goes on from
  // there until a negative item ends it.
  int cursor = -1;
  for (int item = list.FindNextSelected(&cursor); item >= 0; item = list.FindNextSelected(&cursor))
    selected.push_back(list.ItemParam(item));
  return selected;
}

// One walk over the items, however many were selected.
void SelectByData(CListCtrlEx& list, const std::vector<std::intptr_t>& selected) {
  if (selected.empty()) return;
  const std::unordered_set<std::intptr_t> wanted(selected.begin(), selected.end());
  // Selection is only added here, never removed. Items that share a wanted data value are all
  // selected.
  for (int item = 0; item < list.ItemCount(); ++item)
    if (wanted.count(list.ItemParam(item))) list.SetItemState(item, plat::ui::kItemSelected, plat::ui::kItemSelected);
}

}  // namespace

void BindColumns(CListCtrlEx& list, const ViewList& model, const std::vector<std::string>& samples, int stretch) {
  const int n = static_cast<int>(model.columns.size());
  list.SetColumnCount(n);
  if (CListFooterCtrl* footer = list.FooterBar()) footer->SetColumnCount(n);
  for (int c = 0; c < n; ++c) {
    const ViewColumn& col = model.columns[static_cast<std::size_t>(c)];
    list.SetColumn(c, col.title, col.align, col.sort_type);
  }
  // Comes after the loop because the widths are taken from the titles set there. A null pointer
  // stands for no samples.
  list.SetColumnWidthsFromTitles(stretch, samples.empty() ? nullptr : &samples);
}

void ShowRows(CListCtrlEx& list, const ViewList& model) {
  // The selection must be read before the row source is replaced, because it is found through the
  // items shown until then. Data that no longer occurs in the new rows simply drops out of the
  // selection.
  const std::vector<std::intptr_t> selected = SelectedData(list);
  list.SetRowSource(std::make_unique<ViewListRows>(model));
  SelectByData(list, selected);
  // The sum row is drawn once with all its texts.
  if (CListFooterCtrl* footer = list.FooterBar()) {
    for (std::size_t c = 0; c < model.footer.size(); ++c) footer->SetColumnText(static_cast<int>(c), model.footer[c], false);
    footer->Invalidate();
    footer->UpdateNow();
  }
}

// Many selected items are looked up in one index of the rows, not one walk each.
std::vector<int> SelectedRows(const CListCtrlEx& list, const ViewList& model) {
  const std::vector<std::intptr_t> selected = SelectedData(list);
  std::vector<int> rows;
  // A single selected item needs just one walk over the rows, so no index is built for it.
  if (selected.size() == 1) {
    const int row = model.Find(selected.front());
    if (row >= 0) rows.push_back(row);
    return rows;
  }
  std::unordered_map<std::intptr_t, int> row_of;
  if (!selected.empty())
    for (std::size_t i = model.rows.size(); i-- > 0;) row_of[model.rows[i].data] = static_cast<int>(i);
  // The result follows the order of the selected items in the list, not that of the model. Data
  // without a row is skipped, so there may be fewer rows than selected items.
  for (std::intptr_t data : selected) {
    const auto it = row_of.find(data);
    if (it != row_of.end()) rows.push_back(it->second);
  }
  return rows;
}

int ModelRow(const CListCtrlEx& list, const ViewList& model, int item) {
  // The item is checked against the list before its data is read, and the data then leads to the
  // row, since list and model may be in different orders.
  return item >= 0 && item < list.ItemCount() ? model.Find(list.ItemParam(item)) : -1;
}

std::optional<std::vector<std::intptr_t>> HeadingSortOrder(const plat::ui::Notification& n, const CListCtrlEx* list) {
  // The sender is compared too, so a heading click in another list does not reorder this model.
  if (!list || n.from != list || n.code != plat::ui::Notify::kColumnClick) return std::nullopt;
  return list->ItemOrder();
}

int PrintViewList(CListCtrlEx& list, const std::string& title) { return list.Print(title, 0, 10, 0, 0, 0, 0); }

}  // namespace views
