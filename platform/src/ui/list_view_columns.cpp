// Column titles and alignments of the report list view, and deleting columns:
// the column set-up the report lists change after the columns exist.
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

#include "platform/ui/list_view.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// The report view is the first page of the list view's stacked widget.
QStandardItemModel* ItemsOf(const ListView& list) {
  auto* stack = qobject_cast<QStackedWidget*>(list.impl().widget.data());
  auto* report = stack ? qobject_cast<QTreeView*>(stack->widget(0)) : nullptr;
  return report ? qobject_cast<QStandardItemModel*>(report->model()) : nullptr;
}

Qt::Alignment QtAlign(ColumnAlign align) {
  const Qt::Alignment a = align == ColumnAlign::kRight ? Qt::AlignRight : align == ColumnAlign::kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  return a | Qt::AlignVCenter;
}

}  // namespace

void ListView::SetColumn(int column, std::string_view title, ColumnAlign align) {
  QStandardItemModel* items = ItemsOf(*this);
  if (!items || column < 0 || column >= items->columnCount()) return;
  QStandardItem* header = items->horizontalHeaderItem(column);
  if (!header) {
    header = new QStandardItem;
    items->setHorizontalHeaderItem(column, header);
  }
  header->setText(ToQ(title));
  header->setTextAlignment(QtAlign(align));
  for (int r = 0; r < items->rowCount(); ++r)
    if (QStandardItem* it = items->item(r, column)) it->setTextAlignment(QtAlign(align));
}

std::string ListView::ColumnTitle(int column) const {
  QStandardItemModel* items = ItemsOf(*this);
  QStandardItem* header = items ? items->horizontalHeaderItem(column) : nullptr;
  return header ? FromQ(header->text()) : std::string();
}

ColumnAlign ListView::ColumnAlignment(int column) const {
  QStandardItemModel* items = ItemsOf(*this);
  QStandardItem* header = items ? items->horizontalHeaderItem(column) : nullptr;
  if (!header) return ColumnAlign::kLeft;
  const Qt::Alignment a = header->textAlignment();
  return a & Qt::AlignRight ? ColumnAlign::kRight : a & Qt::AlignHCenter ? ColumnAlign::kCenter : ColumnAlign::kLeft;
}

void ListView::DeleteColumn(int column) {
  QStandardItemModel* items = ItemsOf(*this);
  if (items && column >= 0 && column < items->columnCount()) items->removeColumn(column);
}

}  // namespace plat::ui
