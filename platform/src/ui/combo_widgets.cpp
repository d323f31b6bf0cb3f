// Combo box widgets: the closed field's height, the open list's height, the
// owner-drawn closed field and the simple style's list below its edit.
#include "combo_widgets.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>

#include <algorithm>

#include "canvas_state.h"
#include "qt_glue.h"

namespace plat::ui {

// The closed field is as high as an edit of its font (a line and a three-pixel
// frame above and below), so that it fits the template row it stands in
// rather than the style's taller hint. An owner-drawn field keeps room for a
// 16-pixel picture inside its frame.
int ComboFieldHeight(const QComboBox* combo) {
  constexpr int kOwnerFieldHeight = 22;
  const int line = combo->fontMetrics().height() + 6;
  const auto* drop = dynamic_cast<const DropCombo*>(combo);
  return drop && drop->owner_field ? std::max(line, kOwnerFieldHeight) : line;
}

void DropCombo::showPopup() {
  const int field = ComboFieldHeight(this);
  const int row = std::max(view()->sizeHintForRow(0), 1);
  if (list_height > field) setMaxVisibleItems(std::max(1, (list_height - field) / row));
  QComboBox::showPopup();
}

void DropCombo::paintEvent(QPaintEvent* e) {
  if (!owner_field || isEditable()) {
    QComboBox::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  opt.currentText.clear();
  opt.currentIcon = QIcon();
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  if (currentIndex() < 0) return;
  Canvas canvas(PainterCanvasState(&p, field, 96));
  DrawItemInfo info;
  info.item = currentIndex();
  info.rect = FromQRect(field);
  info.selected = hasFocus();
  info.focused = hasFocus();
  info.disabled = !isEnabled();
  info.data = static_cast<std::intptr_t>(itemData(currentIndex()).toLongLong());
  p.save();
  p.setClipRect(field);
  owner_->OnDrawItem(canvas, info);
  p.restore();
}

FieldCombo::FieldCombo() {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
}

void FieldCombo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionFrame opt;
  opt.initFrom(this);
  opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, this);
  opt.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
}

// The combo box places its edit beside the arrow; this one has none.
void FieldCombo::FillWithEdit() {
  if (QLineEdit* edit = lineEdit()) edit->setGeometry(rect().adjusted(3, 2, -3, -2));
}

void FieldCombo::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  FillWithEdit();
}

void FieldCombo::showEvent(QShowEvent* e) {
  QComboBox::showEvent(e);
  FillWithEdit();
}

void FieldCombo::changeEvent(QEvent* e) {
  QComboBox::changeEvent(e);
  FillWithEdit();
}

SimpleComboWidget::SimpleComboWidget() : combo(new FieldCombo), list(new QListView) {
  combo->setParent(this);
  list->setParent(this);
  list->setModel(combo->model());
  list->setFocusPolicy(Qt::NoFocus);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  setFocusProxy(combo);
  QObject::connect(combo, &QComboBox::currentIndexChanged, list, [this](int index) { ShowSelected(index); });
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, list, [this](const QString& typed) { SelectTyped(typed); });
}

int SimpleComboWidget::Selection() const {
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void SimpleComboWidget::ShowSelected(int index) {
  if (index < 0) {
    list->clearSelection();
    return;
  }
  list->setCurrentIndex(combo->model()->index(index, 0));
  list->scrollTo(list->currentIndex());
}

// As the system's simple combo boxes: typing selects the first item that begins
// with the typed text (without regard to case), or none; the text stays as typed.
void SimpleComboWidget::SelectTyped(const QString& typed) {
  for (int i = 0; !typed.isEmpty() && i < combo->count(); ++i) {
    if (combo->itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
      ShowSelected(i);
      return;
    }
  }
  ShowSelected(-1);
}

void SimpleComboWidget::resizeEvent(QResizeEvent*) {
  const int field = ComboFieldHeight(combo);
  combo->setGeometry(0, 0, width(), field);
  list->setGeometry(0, field, width(), std::max(height() - field, 0));
}

QComboBox* ComboOfWidget(QWidget* w) {
  if (auto* simple = dynamic_cast<SimpleComboWidget*>(w)) return simple->combo;
  return qobject_cast<QComboBox*>(w);
}

}  // namespace plat::ui
