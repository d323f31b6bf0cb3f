// Large icons on a regular grid with hot tracking, for the list view's icon page.
#include "list_view_icons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include "platform/ui/color.h"
#include "qt_glue.h"

namespace plat::ui {
namespace {

// Room around the icon and its label within one grid cell: wide enough for
// the usual one-word labels under a 64 pixel icon.
constexpr int kSpacingX = 56;
constexpr int kSpacingY = 43;
constexpr int kIconTop = 4;
constexpr int kLabelGap = 4;
constexpr int kLabelLines = 2;

}  // namespace

// The view is the parent, so it deletes the delegate with itself. The filter goes on the viewport
// because mouse events arrive there and not at the view. SetIconSize comes last, with the default
// 32 by 32, so that the grid is set before the first layout.
IconItemDelegate::IconItemDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {
  view_->setItemDelegate(this);
  view_->setSpacing(0);
  view_->setUniformItemSizes(true);
  view_->viewport()->installEventFilter(this);
  SetIconSize(icon_);
}

void IconItemDelegate::SetIconSize(QSize icon) {
  icon_ = icon;
  const int lines = view_->fontMetrics().height() * kLabelLines;
  // The taller of two heights wins, so that a large font still gets its two label lines. With a 32
  // pixel icon, a font height of 15 gives max(75, 74) = 75, and one of 16 gives max(75, 76) = 76.
  grid_ = QSize(icon.width() + kSpacingX, std::max(icon.height() + kSpacingY, kIconTop + icon.height() + kLabelGap + lines + 4));
  view_->setIconSize(icon);
  view_->setGridSize(grid_);
}

void IconItemDelegate::SetHotTracking(bool on) {
  tracking_ = on;
  view_->setMouseTracking(on || view_->hasMouseTracking());
  if (!on) SetHot(-1);
}

QSize IconItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return grid_; }

QRect IconItemDelegate::LabelRect(const QRect& cell) const {
  const int top = cell.top() + kIconTop + icon_.height() + kLabelGap;
  return QRect(cell.left() + 2, top, cell.width() - 4, cell.bottom() - top);
}

void IconItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect cell = option.rect;
  const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
  if (!pixmap.isNull())
    p->drawPixmap(cell.left() + (cell.width() - icon_.width()) / 2, cell.top() + kIconTop, pixmap);
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect room = LabelRect(cell);
  // Words wrap at their boundaries; a word wider than the cell breaks within.
  QTextOption option_text(Qt::AlignHCenter | Qt::AlignTop);
  option_text.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QFont font = option.font;
  const bool hot = tracking_ && index.row() == hot_;
  font.setUnderline(hot);
  p->save();
  p->setFont(font);
  // Measured with the font set just above, cut to the label's room and then widened by two pixels
  // a side, which at most reaches the cell's edges, as LabelRect leaves two pixels there.
  const QRect used = p->boundingRect(QRectF(room), text, option_text).toAlignedRect().intersected(room).adjusted(-2, 0, 2, 0);
  const bool selected = option.state & QStyle::State_Selected;
  if (selected) p->fillRect(used, ToQColor(SystemColor(SysColor::kHighlight)));
  const Color ink = selected ? SystemColor(SysColor::kHighlightText) : hot ? Rgb(0, 0, 0xCC) : SystemColor(SysColor::kWindowText);
  p->setPen(ToQColor(ink));
  // Clipping starts only after the highlight is filled, else its side margins would be cut off.
  p->setClipRect(room);
  p->drawText(QRectF(room), text, option_text);
  p->restore();
}

// The hot item follows the mouse over the viewport.
bool IconItemDelegate::eventFilter(QObject*, QEvent* event) {
  if (!tracking_) return false;
  if (event->type() == QEvent::MouseMove)
    SetHot(view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
  else if (event->type() == QEvent::Leave)
    SetHot(-1);
  // The event is only watched: returning false lets the view go on to handle it for selection and
  // scrolling.
  return false;
}

// Row -1 means no hot item. It also comes from indexAt over empty space, whose invalid index has
// row -1, so leaving an item for a gap restores the cursor.
void IconItemDelegate::SetHot(int row) {
  if (row == hot_) return;
  hot_ = row;
  if (row >= 0) view_->viewport()->setCursor(Qt::PointingHandCursor);
  else view_->viewport()->unsetCursor();
  view_->viewport()->update();
}

}  // namespace plat::ui
