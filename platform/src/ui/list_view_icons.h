// The large-icon page of the list view: items on a regular grid (the icon
// above its label, the spacing from the icon size plus two label lines) and
// hot tracking (the item under the mouse highlighted, the pointing hand).
#pragma once

#include <QListView>
#include <QStyledItemDelegate>

namespace plat::ui {

class IconItemDelegate : public QStyledItemDelegate {
 public:
  explicit IconItemDelegate(QListView* view);
  // Sets the icon size and the grid that follows from it.
  void SetIconSize(QSize icon);
  QSize Grid() const { return grid_; }
  // On: the item under the mouse is drawn hot and the cursor is the pointing hand.
  void SetHotTracking(bool on);
  int HotRow() const { return hot_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetHot(int row);
  QRect LabelRect(const QRect& cell) const;

  QListView* view_;
  QSize icon_{32, 32};
  QSize grid_;
  bool tracking_ = false;
  int hot_ = -1;
};

}  // namespace plat::ui
