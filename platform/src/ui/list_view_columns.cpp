// Column titles and alignments of the report list view, and deleting columns:
// the column set-up the report lists change after the columns exist.
#include <QStackedWidget>
#include <QTreeView>

#include "list_view_model.h"
#include "platform/ui/list_view.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// The report view is the first page of the list view's stacked widget.
ListRowsModel* ItemsOf(const ListView& list) {
  auto* stack = qobject_cast<QStackedWidget*>(list.impl().widget.data());
  auto* report = stack ? qobject_cast<QTreeView*>(stack->widget(0)) : nullptr;
  return report ? dynamic_cast<ListRowsModel*>(report->model()) : nullptr;
}

Qt::Alignment QtAlign(ColumnAlign align) {
  const Qt::Alignment a = align == ColumnAlign::kRight ? Qt::AlignRight : align == ColumnAlign::kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  return a | Qt::AlignVCenter;
}

}  // namespace

void ListView::SetColumn(int column, std::string_view title, ColumnAlign align) {
  if (ListRowsModel* items = ItemsOf(*this)) items->SetColumn(column, title, QtAlign(align));
}

std::string ListView::ColumnTitle(int column) const {
  ListRowsModel* items = ItemsOf(*this);
  return items ? items->Title(column) : std::string();
}

ColumnAlign ListView::ColumnAlignment(int column) const {
  ListRowsModel* items = ItemsOf(*this);
  if (!items || column < 0 || column >= items->columnCount()) return ColumnAlign::kLeft;
  const Qt::Alignment a = items->Alignment(column);
  return a & Qt::AlignRight ? ColumnAlign::kRight : a & Qt::AlignHCenter ? ColumnAlign::kCenter : ColumnAlign::kLeft;
}

void ListView::DeleteColumn(int column) {
  if (ListRowsModel* items = ItemsOf(*this)) items->RemoveColumn(column);
}

}  // namespace plat::ui
