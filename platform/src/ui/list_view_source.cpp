// The report list's rows kept by an owner: shown in their order on screen,
// found again by their parameters when the owner reorders them, and copied
// into own rows before one of them is changed through the list.
#include <algorithm>
#include <numeric>
#include <utility>

#include "list_view_model.h"

namespace plat::ui {
namespace {

constexpr int kGone = -1;  // the source no longer has the row

}  // namespace

// Rows need a column to show in: a list without columns gets an untitled one.
void ListRowsModel::SetSource(std::unique_ptr<ListRowSource> source) {
  const int count = source ? std::max(source->RowCount(), 0) : 0;
  beginResetModel();
  rows_.clear();
  if (count > 0 && columns_.empty()) columns_.push_back(Column{QString(), Qt::AlignLeft | Qt::AlignVCenter});
  source_ = std::move(source);
  source_rows_.resize(static_cast<std::size_t>(count));
  std::iota(source_rows_.begin(), source_rows_.end(), 0);
  params_.resize(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) params_[static_cast<std::size_t>(r)] = source_->RowParam(r);
  endResetModel();
}

void ListRowsModel::RowsChanged(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, rowCount() - 1);
  if (first <= last && columnCount() > 0) emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

// A row is the source's as long as the parameter there is the one shown.
int ListRowsModel::SourceRow(int row) const {
  const auto at = static_cast<std::size_t>(row);
  const int s = source_rows_[at];
  if (s == kGone) return kGone;
  if (s < source_->RowCount() && source_->RowParam(s) == params_[at]) return s;
  FindSourceRows();
  return source_rows_[at];
}

// Most often the owner has put its rows into the order on screen; otherwise
// each row takes the first source row with its parameter that no earlier row took.
void ListRowsModel::FindSourceRows() const {
  const int count = source_->RowCount();
  bool in_order = count == static_cast<int>(params_.size());
  for (int r = 0; in_order && r < count; ++r) in_order = source_->RowParam(r) == params_[static_cast<std::size_t>(r)];
  if (in_order) {
    std::iota(source_rows_.begin(), source_rows_.end(), 0);
    return;
  }
  std::vector<std::pair<std::intptr_t, int>> by_param;  // sorted: parameter, source row
  by_param.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int r = 0; r < count; ++r) by_param.emplace_back(source_->RowParam(r), r);
  std::sort(by_param.begin(), by_param.end());
  std::vector<bool> taken(by_param.size());
  for (std::size_t row = 0; row < params_.size(); ++row) {
    auto it = std::lower_bound(by_param.begin(), by_param.end(), std::make_pair(params_[row], 0));
    while (it != by_param.end() && it->first == params_[row] && taken[static_cast<std::size_t>(it - by_param.begin())]) ++it;
    const bool found = it != by_param.end() && it->first == params_[row];
    if (found) taken[static_cast<std::size_t>(it - by_param.begin())] = true;
    source_rows_[row] = found ? it->second : kGone;
  }
}

// The rows look the same before and after, so Qt is not told.
void ListRowsModel::Detach() {
  if (!source_) return;
  std::vector<Row> rows(params_.size());
  std::vector<std::string_view> cells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r].param = params_[r];
    const int at = SourceRow(static_cast<int>(r));
    if (at < 0) continue;
    cells.clear();
    for (std::size_t c = 0; c < columns_.size(); ++c) cells.push_back(source_->RowText(at, static_cast<int>(c)));
    rows[r].cells = PackCells(cells);
    const int image = source_->RowImage(at);
    if (image >= 0) rows[r].images.push_back(image);
  }
  source_.reset();
  source_rows_.clear();
  params_.clear();
  rows_ = std::move(rows);
}

}  // namespace plat::ui
