// Filling a report list from a view model.
#include "dialogs/liste/view_list_binding.h"

#include "ui/list_ctrl_ex.h"

namespace views {

void BindColumns(CListCtrlEx& list, const ViewList& model, const std::vector<std::string>& samples, int stretch) {
  const int n = static_cast<int>(model.columns.size());
  list.SetColumnCount(n);
  if (CListFooterCtrl* footer = list.FooterBar()) footer->SetColumnCount(n);
  for (int c = 0; c < n; ++c) {
    const ViewColumn& col = model.columns[static_cast<std::size_t>(c)];
    list.SetColumn(c, col.title, col.align, col.sort_type);
  }
  list.SetColumnWidthsFromTitles(stretch, samples.empty() ? nullptr : &samples);
}

void ShowRows(CListCtrlEx& list, const ViewList& model) {
  std::vector<std::intptr_t> selected;
  int cursor = -1;
  for (int item = list.FindNextSelected(&cursor); item >= 0; item = list.FindNextSelected(&cursor))
    selected.push_back(list.ItemParam(item));
  list.DeleteAllItems();
  // All rows in one go: the list packs each row's cells once.
  list.AppendItems(static_cast<int>(model.rows.size()), [&model](int i, std::vector<std::string_view>& cells) {
    const ViewRow& r = model.rows[static_cast<std::size_t>(i)];
    cells.assign(r.cells.begin(), r.cells.end());
    return r.data;
  });
  for (std::size_t i = 0; i < model.rows.size(); ++i)
    if (model.rows[i].image >= 0) list.SetItemImage(static_cast<int>(i), model.rows[i].image);
  for (std::intptr_t data : selected) {
    const int item = list.FindItemByData(data);
    if (item >= 0) list.SetItemState(item, plat::ui::kItemSelected, plat::ui::kItemSelected);
  }
  if (CListFooterCtrl* footer = list.FooterBar())
    for (std::size_t c = 0; c < model.footer.size(); ++c) footer->SetColumnText(static_cast<int>(c), model.footer[c], true);
}

std::vector<int> SelectedRows(const CListCtrlEx& list, const ViewList& model) {
  std::vector<int> rows;
  int cursor = -1;
  for (int item = list.FindNextSelected(&cursor); item >= 0; item = list.FindNextSelected(&cursor)) {
    const int row = ModelRow(list, model, item);
    if (row >= 0) rows.push_back(row);
  }
  return rows;
}

int ModelRow(const CListCtrlEx& list, const ViewList& model, int item) {
  return item >= 0 && item < list.ItemCount() ? model.Find(list.ItemParam(item)) : -1;
}

std::optional<std::vector<std::intptr_t>> HeadingSortOrder(const plat::ui::Notification& n, const CListCtrlEx* list) {
  if (!list || n.from != list || n.code != plat::ui::Notify::kColumnClick) return std::nullopt;
  return list->ItemOrder();
}

int PrintViewList(CListCtrlEx& list, const std::string& title) { return list.Print(title, 0, 10, 0, 0, 0, 0); }

}  // namespace views
