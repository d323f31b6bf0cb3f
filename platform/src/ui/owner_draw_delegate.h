// An item delegate that hands the drawing of list and combo items to the
// window's OnDrawItem, with the item height the window asks for.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

#include "platform/ui/window.h"

namespace plat::ui {

class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  OwnerDrawDelegate(Window* window, QObject* parent) : QStyledItemDelegate(parent), window_(window) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  void SetItemHeight(int h) { height_ = h; }
  // Check lists: the layer draws the check box in a column this wide at the
  // left, and a click there toggles it; OnDrawItem gets the rest (0: no column).
  void SetCheckColumn(int width) { check_width_ = width; }
  int ItemHeight() const { return height_; }
  // The rectangle handed to OnDrawItem (default: the cell's rectangle).
  std::function<QRect(const QStyleOptionViewItem&, const QModelIndex&)> row_rect;
  // Which column draws the whole row (-1: every cell draws itself).
  std::function<int()> drawing_column;

 private:
  Window* window_;
  int height_ = 16;
  int check_width_ = 0;
};

}  // namespace plat::ui
