// Owner-drawn items: the delegate builds a canvas over Qt's painter.
#include "owner_draw_delegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "canvas_state.h"
#include "qt_glue.h"

namespace plat::ui {

// Draws list and combo items by wrapping Qt's painter in a Canvas and passing it to the window's
// OnDrawItem with the row, rectangle, state and user data of the item. When a check column is set,
// painting draws the box itself and narrows the rectangle handed on, and the event handler turns a
// left click at the item's left edge into a change of the model's check state.
void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (drawing_column && index.column() != drawing_column()) return;
  QRect r = row_rect ? row_rect(option, index) : option.rect;
  if (check_width_ > 0) {
    QStyleOptionViewItem check(option);
    const int side = 13;
    // Centres the 13-pixel box: in a column 17 wide and a row 21 high it sits 2 right of and 4
    // below the row's corner.
    check.rect = QRect(r.left() + (check_width_ - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    check.state &= ~QStyle::State_HasFocus;
    check.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    painter->fillRect(QRect(r.left(), r.top(), check_width_, r.height()), option.palette.base());
    QWidget* w = const_cast<QWidget*>(option.widget);
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, w);
    r.setLeft(r.left() + check_width_);
  }
  painter->save();
  {
    // The block destroys the canvas before restore() runs, so it does not outlive the painter
    // state it was built on.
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

bool OwnerDrawDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
  if (check_width_ <= 0) return QStyledItemDelegate::editorEvent(event, model, option, index);
  if (!(index.flags() & Qt::ItemIsEnabled) || !(index.flags() & Qt::ItemIsUserCheckable)) return false;
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* m = static_cast<QMouseEvent*>(event);
  // The column's right bound is exclusive: with left 0 and width 16, a release at 15.5 toggles and
  // one at 16 does not.
  if (m->button() != Qt::LeftButton || m->position().x() >= option.rect.left() + check_width_) return false;
  const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
  // A partially checked item counts as not checked here, so a click makes it checked.
  return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace plat::ui
