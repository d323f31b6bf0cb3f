// Owner-drawn items: the delegate builds a canvas over Qt's painter.
#include "owner_draw_delegate.h"

#include <QPainter>

#include "canvas_state.h"
#include "qt_glue.h"

namespace plat::ui {

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (drawing_column && index.column() != drawing_column()) return;
  const QRect r = row_rect ? row_rect(option, index) : option.rect;
  painter->save();
  {
    Canvas canvas(PainterCanvasState(painter, r, 96));
    DrawItemInfo info;
    info.item = index.row();
    info.rect = FromQRect(r);
    info.selected = option.state & QStyle::State_Selected;
    info.focused = option.state & QStyle::State_HasFocus;
    info.disabled = !(option.state & QStyle::State_Enabled);
    info.data = static_cast<std::intptr_t>(index.data(Qt::UserRole).toLongLong());
    window_->OnDrawItem(canvas, info);
  }
  painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  s.setHeight(height_);
  return s;
}

}  // namespace plat::ui
