// Combo boxes, list boxes and check lists: items with text and item data,
// sorted insertion, selection and owner-drawn items.
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>

#include "combo_widgets.h"
#include "owner_draw_delegate.h"
#include "platform/ui/controls.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

QComboBox* ComboOf(const Window& w) { return ComboOfWidget(w.impl().widget); }
QListWidget* ListOf(const Window& w) { return qobject_cast<QListWidget*>(w.impl().widget); }

// Null means the control is not owner-drawn: the casts fail for the toolkit's default delegate.
// The callers use this as their test for owner drawing.
OwnerDrawDelegate* DelegateOf(const Window& w) {
  if (auto* c = ComboOf(w)) return dynamic_cast<OwnerDrawDelegate*>(c->itemDelegate());
  if (auto* l = ListOf(w)) return dynamic_cast<OwnerDrawDelegate*>(l->itemDelegate());
  return nullptr;
}

// An index without an item gives an empty string, for combo boxes as for lists.
QString TextAt(const Window& w, int i) {
  if (auto* c = ComboOf(w)) return c->itemText(i);
  if (auto* l = ListOf(w)) return l->item(i) ? l->item(i)->text() : QString();
  return {};
}

// The combo boxes and the lists have separate sort bits, so the kind must be asked first; every
// kind but the combo box is judged by the list's bit.
bool Sorted(const Window& w) {
  if (w.Kind() == WindowKind::kComboBox) return w.Style() & kComboSort;
  return w.Style() & kListSort;
}

bool IsSimpleStyle(std::uint32_t style) { return !(style & (kComboDropDown | kComboDropDownList)); }

// Called from ComboBox's initializer list, when the owner's base class is not built yet: the
// pointer may be handed on, but nothing may be called through it here. With neither drop-down bit
// set the result is a SimpleComboWidget, otherwise a DropCombo, and SetUpSimpleList relies on
// there being just these two. NoInsert keeps Return in the edit from adding the typed text as an
// item.
QWidget* MakeCombo(Window* owner, std::uint32_t style) {
  if (IsSimpleStyle(style)) return new SimpleComboWidget;
  auto* c = new DropCombo(owner);
  c->setEditable(!(style & kComboDropDownList));
  c->setInsertPolicy(QComboBox::NoInsert);
  if (c->isEditable()) c->setCompleter(nullptr);  // the system's combo boxes complete nothing
  return c;
}

// Tells the parent when the focus leaves the combo box (not when its own list drops).
class ComboFocusWatch : public QObject {
 public:
  ComboFocusWatch(Window* combo, QObject* parent) : QObject(parent), combo_(combo) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // Opening the drop-down takes the focus with the popup reason, which is how the two cases are
    // told apart.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
      NotifyParent(*combo_, {Notify::kEditLeft});
    // False passes the event on, so the watched widget still handles its own loss of focus.
    return false;
  }

 private:
  Window* combo_;
};

// As the system's list boxes: scroll bars only with their styles, shown when needed.
void ApplyListScrolling(QListWidget* l, std::uint32_t style) {
  l->setVerticalScrollBarPolicy(style & kStyleVScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  l->setHorizontalScrollBarPolicy(style & kStyleHScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QListWidget* MakeList(std::uint32_t style) {
  auto* l = new QListWidget;
  ApplyListScrolling(l, style);
  // MultiSelection toggles each clicked row without a modifier key, while the other rows stay
  // selected.
  l->setSelectionMode(style & kListMultiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  // Lets the view measure one row and use its size for all, which matters for long lists.
  l->setUniformItemSizes(true);
  return l;
}

// As the system's list box, one with owner-drawn rows of one height shows whole
// rows only: its height shrinks to the frame and the rows that fit in full.
QRect WholeRows(const QListWidget* l, QRect r, int row) {
  // The frame counts twice, for top and bottom. With a frame width of 1, a height of 105 and rows
  // of 20, (105 - 2) / 20 gives 5 rows and the height becomes 2 + 100 = 102. A row height of zero
  // or less, or a list too low for one row, leaves the rectangle as it is.
  const int frame = 2 * l->frameWidth();
  if (row <= 0 || r.height() - frame < row) return r;
  r.setHeight(frame + (r.height() - frame) / row * row);
  return r;
}

// Without the owner-draw bit the view keeps its default delegate, and DelegateOf goes on returning
// null for the control.
void SetUpOwnerDraw(Window& w, QAbstractItemView* view, std::uint32_t style, std::uint32_t owner_bit) {
  if (!(style & owner_bit)) return;
  view->setItemDelegate(new OwnerDrawDelegate(&w, view));
}

}  // namespace

ListControl::ListControl(WindowKind kind, void* widget) : Window(kind, widget) {}

// A sorted list is kept in order, so the place behind the last item that is
// not greater is found by halving: filling one with 100,000 names stays quick.
int ListControl::AddItem(std::string_view text) {
  if (!Sorted(*this)) return InsertItem(-1, text);
  const QString t = ToQ(text);
  // The answer stays within lo..hi. With "Anna", "Bert", "Carl" and the new text "bert", mid 1
  // compares equal and lo becomes 2; mid 2 is greater and hi becomes 2, so the item goes in at 2.
  // Equal texts thus keep the order in which they were added. The comparison ignores case, and the
  // search works only while the items are in that same order.
  int lo = 0, hi = Count();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (TextAt(*this, mid).compare(t, Qt::CaseInsensitive) <= 0) lo = mid + 1;
    else hi = mid;
  }
  return InsertItem(lo, text);
}

// An index below 0 or above the count appends, and the return value is the place really used. The
// sort style is not looked at here: inserting out of order in a sorted list breaks the halving in
// AddItem.
int ListControl::InsertItem(int index, std::string_view text) {
  if (index < 0 || index > Count()) index = Count();
  if (auto* c = ComboOf(*this)) {
    // Qt selects the first item put into an empty combo box; the system's lists select nothing.
    QSignalBlocker block(c);
    const int selected = c->currentIndex();
    // Selecting the first item overwrites the edit and setting the index to -1 empties it, so text
    // the user has already typed is saved before the insertion and put back last.
    const QString typed = c->currentText();
    c->insertItem(index, ToQ(text), QVariant::fromValue<qlonglong>(0));
    if (selected < 0) {
      c->setCurrentIndex(-1);
      if (c->isEditable()) c->setEditText(typed);
    }
  } else if (auto* l = ListOf(*this)) {
    auto* item = new QListWidgetItem(ToQ(text));
    // Data is stored as qlonglong from the start, the same type SetItemData writes, and ItemData
    // reads 0 until something else is set.
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
    // The flags and the check state are set before the item joins the list. An item already in it
    // would emit itemChanged, and the parent would be sent a kCheckChange for a mere insertion.
    if (Kind() == WindowKind::kCheckListBox) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    l->insertItem(index, item);
  }
  return index;
}

// Changes made by the program tell the parent nothing, as with the system's lists.
void ListControl::DeleteItem(int index) {
  QSignalBlocker block(impl().widget);
  // For a list, takeItem hands the item over to the caller, hence the delete; an index without an
  // item gives null, and deleting that does nothing.
  if (auto* c = ComboOf(*this)) c->removeItem(index);
  else if (auto* l = ListOf(*this)) delete l->takeItem(index);
}

void ListControl::Clear() {
  QSignalBlocker block(impl().widget);
  if (auto* c = ComboOf(*this)) c->clear();
  else if (auto* l = ListOf(*this)) l->clear();
}

int ListControl::Count() const {
  if (auto* c = ComboOf(*this)) return c->count();
  if (auto* l = ListOf(*this)) return l->count();
  return 0;
}

std::string ListControl::ItemText(int index) const { return FromQ(TextAt(*this, index)); }

// An index without an item leaves the variant invalid, which converts to 0, so the result does not
// tell a missing item from one whose data is 0.
std::intptr_t ListControl::ItemData(int index) const {
  QVariant v;
  if (auto* c = ComboOf(*this)) v = c->itemData(index);
  else if (auto* l = ListOf(*this); l && l->item(index)) v = l->item(index)->data(Qt::UserRole);
  return static_cast<std::intptr_t>(v.toLongLong());
}

void ListControl::SetItemData(int index, std::intptr_t data) {
  const QVariant v = QVariant::fromValue<qlonglong>(data);
  if (auto* c = ComboOf(*this)) c->setItemData(index, v);
  else if (auto* l = ListOf(*this); l && l->item(index)) l->item(index)->setData(Qt::UserRole, v);
}

// Compares whole texts without regard to case, from the top, and returns the first match or -1. It
// reads item by item even in a sorted list, so the cost grows with the count.
int ListControl::FindExact(std::string_view text) const {
  const QString t = ToQ(text);
  for (int i = 0; i < Count(); ++i)
    if (TextAt(*this, i).compare(t, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int ListControl::Selection() const {
  // Asked before ComboOf, which also finds a combo box in a simple one: the simple widget has its
  // own answer for the selection.
  if (auto* simple = dynamic_cast<SimpleComboWidget*>(impl().widget.data())) return simple->Selection();
  if (auto* c = ComboOf(*this)) return c->currentIndex();
  if (auto* l = ListOf(*this)) {
    auto sel = l->selectedItems();
    // With several rows selected this is the first in the selection's own order, which need not be
    // the topmost.
    return sel.isEmpty() ? -1 : l->row(sel.front());
  }
  return -1;
}

// An index of -1 takes the selection away. A list also ends up with none for any other index out
// of range, because it is cleared before the range check; in a multi-selection list the same
// clearing leaves just the given row selected.
void ListControl::SetSelection(int index) {
  QSignalBlocker block(impl().widget);
  if (auto* c = ComboOf(*this)) {
    c->setCurrentIndex(index);
  } else if (auto* l = ListOf(*this)) {
    l->clearSelection();
    if (index >= 0 && index < l->count()) {
      l->setCurrentRow(index);
      l->item(index)->setSelected(true);
    }
  }
}

void ListControl::SetItemHeight(int pixels) {
  if (auto* d = DelegateOf(*this)) d->SetItemHeight(pixels);
  // The whole-row fit of a ListBox depends on the row height, so the list is placed again. It
  // starts from the rectangle in asked, not from the present size, which may have been shrunk
  // already: 105 pixels with a frame of 2 became 102 for rows of 20, and for rows of 34 the 105
  // still hold three rows where 102 would hold two. A null rectangle skips this step.
  if (auto* l = ListOf(*this)) {
    l->doItemsLayout();
    if (!impl().asked.isNull()) impl().Place(impl().asked);
  }
}

// The delegate's height comes first, then the hint of the first row. An empty list has no such row
// and falls back to the height of its font, as a combo box without a delegate does.
int ListControl::ItemHeight() const {
  if (auto* d = DelegateOf(*this)) return d->ItemHeight();
  if (auto* l = ListOf(*this)) return l->sizeHintForRow(0) > 0 ? l->sizeHintForRow(0) : l->fontMetrics().height();
  if (auto* c = ComboOf(*this)) return c->fontMetrics().height();
  return 0;
}

ComboBox::ComboBox(std::uint32_t style) : ListControl(WindowKind::kComboBox, MakeCombo(this, style)) {
  impl().style |= style;
  QComboBox* c = ComboOf(*this);
  SetUpOwnerDraw(*this, c->view(), style, kComboOwnerDrawFixed);
  if (auto* d = DelegateOf(*this)) c->setItemDelegate(d);
  if (c->isEditable()) {
    impl().get_text = [c] { return FromQ(c->currentText()); };
    impl().set_text = [c](const std::string& s) { c->setEditText(ToQ(s)); };
    // The bridge is the context object of these connections, so they end with it and the lambdas
    // no longer reach for this.
    QObject::connect(c, &QComboBox::editTextChanged, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kEditChange}); });
  } else {
    impl().get_text = [c] { return FromQ(c->currentText()); };
    // The text of a combo box without an edit is that of its selected item, so setting a text is
    // ignored.
    impl().set_text = [](const std::string&) {};
  }
  // Qt emits activated for the user's choices only, even when the same item is chosen again, so
  // SetSelection causes no notice.
  QObject::connect(c, &QComboBox::activated, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kSelChange}); });
  auto* watch = new ComboFocusWatch(this, c);
  c->installEventFilter(watch);
  // In an editable combo box the line edit receives the focus events, so the watch has to sit on
  // both widgets.
  if (QLineEdit* edit = c->lineEdit()) edit->installEventFilter(watch);
  if (auto* drop = dynamic_cast<DropCombo*>(c)) {
    drop->owner_field = style & kComboOwnerDrawFixed;
    // The height asked for is that of the dropped list, and the field keeps its own. A request of
    // 200 by 150 gives a field 200 wide and ComboFieldHeight high, with 150 kept in list_height.
    impl().fit_geometry = [drop](const QRect& r) {
      drop->list_height = r.height();
      return QRect(r.x(), r.y(), r.width(), ComboFieldHeight(drop));
    };
  } else {
    SetUpSimpleList();
  }
}

// The list of a simple combo box: a click selects the item into the edit, a
// double click follows as its own notice.
void ComboBox::SetUpSimpleList() {
  // The cast rests on the caller: the constructor comes here only when the widget is no DropCombo.
  auto* simple = static_cast<SimpleComboWidget*>(impl().widget.data());
  impl().Watch(simple->list->viewport());
  if (auto* d = DelegateOf(*this)) simple->list->setItemDelegate(d);
  QObject::connect(simple->list, &QListView::clicked, impl().bridge.get(), [this, simple](const QModelIndex& index) {
    // The index is set before the notice, so that a parent reading the combo box in its handler
    // finds the clicked row.
    simple->combo->setCurrentIndex(index.row());
    NotifyParent(*this, {Notify::kSelChange});
  });
  QObject::connect(simple->list, &QListView::doubleClicked, impl().bridge.get(),
                   [this] { NotifyParent(*this, {Notify::kDoubleClicked}); });
}

bool ComboBox::IsSimple() const { return dynamic_cast<SimpleComboWidget*>(impl().widget.data()) != nullptr; }

ListBox::ListBox(std::uint32_t style) : ListBox(WindowKind::kListBox, style) {}

ListBox::ListBox(WindowKind kind, std::uint32_t style) : ListControl(kind, MakeList(style)) {
  impl().style |= style;
  QListWidget* l = ListOf(*this);
  SetUpOwnerDraw(*this, l, style, kListOwnerDrawFixed);
  // Both the delegate and the row height are looked up at each call, so a height set later counts
  // at the next placing. Lists without owner drawing keep the rectangle they are given.
  impl().fit_geometry = [this, l](const QRect& r) { return DelegateOf(*this) ? WholeRows(l, r, ItemHeight()) : r; };
  // This hook brings only the scroll bars in line with a later style; the selection mode and the
  // owner drawing are settled in this constructor.
  impl().adopt_style = [this, l] { ApplyListScrolling(l, Style()); };
  impl().Watch(l->viewport());
  impl().set_text = [](const std::string&) {};
  QObject::connect(l, &QListWidget::itemSelectionChanged, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kSelChange}); });
  QObject::connect(l, &QListWidget::itemDoubleClicked, impl().bridge.get(), [this] { NotifyParent(*this, {Notify::kDoubleClicked}); });
  // The constructor serves plain lists too, so the kind decides whether a changed item is worth a
  // notice.
  QObject::connect(l, &QListWidget::itemChanged, impl().bridge.get(), [this, l](QListWidgetItem* item) {
    if (Kind() != WindowKind::kCheckListBox) return;
    Notification n{Notify::kCheckChange};
    n.item = l->row(item);
    NotifyParent(*this, n);
  });
}

// Owner-drawn check lists draw the check box themselves, spaced in its own
// column, and hand the rest of the item to OnDrawItem.
CheckListBox::CheckListBox(std::uint32_t style) : ListBox(WindowKind::kCheckListBox, style) {
  if (auto* d = DelegateOf(*this)) d->SetCheckColumn(kCheckColumnWidth);
}

// An index without an item counts as unchecked.
int CheckListBox::CheckState(int index) const {
  QListWidgetItem* item = ListOf(*this)->item(index);
  if (!item) return kUnchecked;
  return item->checkState() == Qt::Checked ? kChecked : item->checkState() == Qt::PartiallyChecked ? kIndeterminate : kUnchecked;
}

void CheckListBox::SetCheckState(int index, int state) {
  // The blocked list emits no itemChanged, which would reach the parent as kCheckChange. Any state
  // other than kChecked and kIndeterminate unchecks the item.
  QSignalBlocker block(impl().widget);
  if (QListWidgetItem* item = ListOf(*this)->item(index))
    item->setCheckState(state == kChecked ? Qt::Checked : state == kIndeterminate ? Qt::PartiallyChecked : Qt::Unchecked);
  impl().widget->update();
}

bool CheckListBox::IsItemEnabled(int index) const {
  QListWidgetItem* item = ListOf(*this)->item(index);
  return item && (item->flags() & Qt::ItemIsEnabled);
}

// Changes the enabled bit alone, so the item stays checkable; an index without an item is ignored.
void CheckListBox::EnableItem(int index, bool enable) {
  if (QListWidgetItem* item = ListOf(*this)->item(index))
    item->setFlags(enable ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

}  // namespace plat::ui
