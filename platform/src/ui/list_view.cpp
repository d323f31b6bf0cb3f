// The report list view on a compact row model (list_view_model.h) shown by a
// tree view (report mode) or a list view (large icons), with Win32-style item
// state notices.
#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeView>

#include <algorithm>
#include <set>
#include <vector>

#include "list_heading_style.h"
#include "list_view_icons.h"
#include "list_view_model.h"
#include "list_view_text_width.h"
#include "owner_draw_delegate.h"
#include "platform/ui/list_view.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {

// Lives as a child object of the stacked widget, which it is destroyed with.
struct ListView::Model : QObject {
  explicit Model(QStackedWidget* s) : QObject(s), stack(s) {}
  QStackedWidget* stack;
  // Uses stack, so it must stay declared after it: members are initialized in the order of their
  // declaration.
  ListRowsModel* items = new ListRowsModel(stack);
  // Both views start without a parent; addWidget in the ListView constructor gives them to the
  // stack, which then owns them.
  QTreeView* report = new QTreeView;
  QListView* icons = new QListView;
  QItemSelectionModel* selection = nullptr;
  OwnerDrawDelegate* delegate = nullptr;
  IconItemDelegate* icon_delegate = nullptr;
  ImageList small_images;
  ImageList large_images;
  // The row selected last, by the user or the program, or one set with SetSelectionMark; -1 stands
  // for none so far.
  int selection_mark = -1;
  bool icon_mode = false;
  bool keep_selection = false;  // "show selection always"
  TextWidthCache widths;

  // The selected rows show the highlight while the list has the focus. Without the
  // focus only a list that keeps its selection shows it (in the button face, as the
  // system list does); any other paints its selected rows like the rest.
  void PaintSelection(QAbstractItemView* v) const {
    QPalette pal = v->palette();
    QColor back = ToQColor(SystemColor(SysColor::kHighlight));
    QColor text = ToQColor(SystemColor(SysColor::kHighlightText));
    if (!v->hasFocus()) {
      back = keep_selection ? ToQColor(SystemColor(SysColor::kButtonFace)) : pal.color(QPalette::Active, QPalette::Base);
      text = pal.color(QPalette::Active, QPalette::Text);
    }
    // Both groups get the same colours, so that the look depends on the focus test above alone and
    // not on whether the window is active.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
      pal.setColor(g, QPalette::Highlight, back);
      pal.setColor(g, QPalette::HighlightedText, text);
    }
    v->setPalette(pal);
  }
  // Owner-drawn rows are as high as the rows with small pictures, higher when
  // the list's font needs it; they follow the font the list is given later.
  int DrawnRowHeight() const {
    // Without small pictures 16 pixels are assumed. A font 15 high then gives max(19, 18) = 19,
    // and pictures 32 high give max(19, 34) = 34.
    const int picture = small_images.Count() > 0 ? small_images.ImageSize().cy : 16;
    return std::max(report->fontMetrics().height() + 4, picture + 2);
  }
  bool eventFilter(QObject* obj, QEvent* event) override {
    // Qt has already moved the focus when it sends these events, so hasFocus in PaintSelection
    // tells the new state.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
      PaintSelection(static_cast<QAbstractItemView*>(obj));
    if (event->type() == QEvent::FontChange && obj == report && delegate) delegate->SetItemHeight(DrawnRowHeight());
    return false;
  }

  QAbstractItemView* View() const { return icon_mode ? static_cast<QAbstractItemView*>(icons) : report; }
  QModelIndex Index(int row, int col = 0) const { return items->index(row, col); }
  const ImageList& Images() const { return icon_mode ? large_images : small_images; }
  // The row model gets the address of the picture list for the current mode, so this has to run
  // again after every switch of mode.
  void UseImages() const { items->SetImages(&Images()); }
  // Views report rectangles relative to their viewport, while callers of the list count from the
  // stack's corner. In report mode the viewport starts below the heading: with a heading 24 high
  // and a frame of 1, a row at 0 lies at 25.
  QRect ToClient(const QRect& r) const { return QRect(View()->viewport()->mapTo(stack, r.topLeft()), r.size()); }
};

namespace {

// A selected row comes as one index per column. The set keeps each row once and in ascending
// order: rows 4 and 2 selected over three columns are six indexes and give {2, 4}.
std::set<int> RowsOf(const QItemSelection& s) {
  std::set<int> rows;
  for (const QModelIndex& i : s.indexes()) rows.insert(i.row());
  return rows;
}

// The Window base takes the widget before model_ can be set, so the model's pointer travels as a
// property of the stack and is read back in the constructor's initializer list. The property name
// must be the same in both places.
QWidget* NewListViewWidget() {
  auto* stack = new QStackedWidget;
  auto* m = new ListView::Model(stack);
  stack->setProperty("platListModel", QVariant::fromValue<void*>(m));
  return stack;
}

}  // namespace

ListView::ListView(std::uint32_t style)
    : Window(WindowKind::kListView, NewListViewWidget()),
      model_(static_cast<Model*>(impl().widget->property("platListModel").value<void*>())) {
  impl().style |= style;
  Model& m = *model_;
  m.report->setModel(m.items);
  // Must follow setModel, which gives the view a new selection model. This one is later shared
  // with the icon view, so the selection and its notices carry over between the modes.
  m.selection = m.report->selectionModel();
  // Asked at each call, because the view shown changes with the mode.
  impl().viewport = [&m] { return m.View()->viewport(); };
  m.stack->setFocusProxy(m.report);  // the focus given to the list goes to the view shown
  m.report->setRootIsDecorated(false);
  // Lets the view measure a single row for all of them, without which a long list would be slow to
  // lay out.
  m.report->setUniformRowHeights(true);
  m.report->setAllColumnsShowFocus(true);
  m.report->setItemsExpandable(false);
  m.report->header()->setSectionsClickable(true);
  m.report->header()->setStretchLastSection(false);
  m.report->header()->setSectionsMovable(false);
  ListHeadingStyle::Install(m.report->header());
  m.icons->setViewMode(QListView::IconMode);
  m.icons->setMovement(QListView::Static);
  m.icons->setResizeMode(QListView::Adjust);
  m.icons->setWordWrap(true);
  m.icon_delegate = new IconItemDelegate(m.icons);
  // Both views are wired alike, so the parent gets the same notices whichever is shown.
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(m.report), static_cast<QAbstractItemView*>(m.icons)}) {
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    m.stack->addWidget(v);
    // The filter is the Model itself, which repaints the selection on focus changes and follows
    // the report's font.
    v->installEventFilter(&m);
    impl().Watch(v->viewport());
    QObject::connect(v, &QAbstractItemView::clicked, impl().bridge.get(), [this](const QModelIndex& i) {
      Notification n{Notify::kItemClick};
      n.item = i.row();
      n.sub_item = i.column();
      NotifyParent(*this, n);
    });
    QObject::connect(v, &QAbstractItemView::doubleClicked, impl().bridge.get(), [this](const QModelIndex& i) {
      Notification n{Notify::kItemDoubleClick};
      n.item = i.row();
      NotifyParent(*this, n);
    });
    QObject::connect(v, &QWidget::customContextMenuRequested, impl().bridge.get(), [this, v](const QPoint& p) {
      Notification n{Notify::kItemRightClick};
      // A right click on empty space is told as well, with item -1. The position is relative to
      // the viewport and is turned into the list's own coordinates below.
      n.item = v->indexAt(p).row();
      const QPoint c = v->viewport()->mapTo(model_->stack, p);
      n.point = {c.x(), c.y()};
      NotifyParent(*this, n);
    });
  }
  impl().set_text = [](const std::string&) {};
  QObject::connect(m.report->header(), &QHeaderView::sectionClicked, impl().bridge.get(), [this](int col) {
    Notification n{Notify::kColumnClick};
    n.sub_item = col;
    NotifyParent(*this, n);
  });
  QObject::connect(m.report->horizontalScrollBar(), &QScrollBar::valueChanged, impl().bridge.get(), [this](int v) {
    Notification n{Notify::kHScroll};
    // The delta carries the new scroll position, not the distance moved.
    n.delta = v;
    NotifyParent(*this, n);
  });
  // Deselections are told before selections, each with the item's old and new state.
  QObject::connect(m.selection, &QItemSelectionModel::selectionChanged, impl().bridge.get(),
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                     for (int row : RowsOf(deselected)) {
                       Notification n{Notify::kItemChanged};
                       n.item = row;
                       // The selection model already holds the new selection when it emits this,
                       // so ItemState gives the new state and the old one is derived by putting
                       // the bit back. A row that keeps the focus goes from focused and selected
                       // to focused.
                       n.new_state = ItemState(row);
                       n.old_state = n.new_state | kItemSelected;
                       NotifyParent(*this, n);
                     }
                     for (int row : RowsOf(selected)) {
                       // Set before the notice, so that a handler reading SelectionMark finds this
                       // row. When several rows are selected at once, the mark ends on the lowest
                       // one in the list, as the rows come in ascending order.
                       model_->selection_mark = row;
                       Notification n{Notify::kItemChanged};
                       n.item = row;
                       n.new_state = ItemState(row);
                       n.old_state = n.new_state & ~kItemSelected;
                       NotifyParent(*this, n);
                     }
                   });
  impl().adopt_style = [this] { ApplyStyle(); };
  // Comes last because ApplyStyle uses the selection model and the icon delegate set up above.
  ApplyStyle();
}

void ListView::ApplyStyle() {
  const std::uint32_t style = Style();
  // Must be set before the loop, as PaintSelection reads it.
  model_->keep_selection = style & kListViewShowSelAlways;
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(model_->report), static_cast<QAbstractItemView*>(model_->icons)}) {
    v->setSelectionMode(style & kListViewSingleSel ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    model_->PaintSelection(v);
  }
  model_->report->setHeaderHidden(style & kListViewNoHeader);
  // These three bits only switch something on. Clearing one in a later style leaves the mode as it
  // is; SetOwnerDraw, SetIconMode and SetHotTracking turn it off. The test of the delegate keeps a
  // style change from replacing one already in use.
  if ((style & kListViewOwnerDraw) && !model_->delegate) SetOwnerDraw(true);
  if (style & kListViewIcon) SetIconMode(true);
  if (style & kListViewOneClick) SetHotTracking(true);
}

int ListView::InsertColumn(int index, std::string_view title, ColumnAlign align, int width) {
  const Qt::Alignment a = align == ColumnAlign::kRight ? Qt::AlignRight : align == ColumnAlign::kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  // The width goes to the index the model returns, since the one passed in need not be the place
  // where the column ended up.
  index = model_->items->InsertColumn(index, title, a | Qt::AlignVCenter);
  model_->report->setColumnWidth(index, width);
  return index;
}

int ListView::ColumnCount() const { return model_->items->columnCount(); }
int ListView::ColumnWidth(int column) const { return model_->report->columnWidth(column); }
void ListView::SetColumnWidth(int column, int width) { model_->report->setColumnWidth(column, width); }

int ListView::InsertItem(int index, std::string_view text, std::intptr_t param, int image) {
  return model_->items->InsertRow(index, text, param, image);
}

void ListView::AppendItems(int count, const std::function<std::intptr_t(int, std::vector<std::string_view>&)>& fill) {
  model_->items->AppendRows(count, fill);
}

// Runs before the Window base is destroyed, so the model lets go of its row source while the list
// is still whole.
ListView::~ListView() { model_->items->SetSource(nullptr); }

// Selected items are given up with their notices, as deleting them would.
void ListView::SetRowSource(std::unique_ptr<ListRowSource> source) {
  // Done while the old source is still in place, so that a parent handling the notices can read
  // the items they name.
  if (model_->selection->hasSelection()) model_->selection->clearSelection();
  model_->items->SetSource(std::move(source));
}

void ListView::RedrawItems(int first, int last) { model_->items->RowsChanged(first, last); }

void ListView::SetItemText(int item, int column, std::string_view text) { model_->items->SetText(item, column, text); }
std::string ListView::ItemText(int item, int column) const { return std::string(model_->items->Text(item, column)); }
// The result owns no text; a caller that keeps it beyond the next change of the rows should take
// ItemText.
std::string_view ListView::ItemTextView(int item, int column) const { return model_->items->Text(item, column); }
void ListView::SetItemImage(int item, int column, int image) { model_->items->SetImage(item, column, image); }
int ListView::ItemImage(int item, int column) const { return model_->items->Image(item, column); }
std::intptr_t ListView::ItemParam(int item) const { return model_->items->Param(item); }

// Searches from the top, so of several items with the same param the first is found; -1 when there
// is none.
int ListView::FindParam(std::intptr_t param) const {
  for (int r = 0; r < ItemCount(); ++r)
    if (ItemParam(r) == param) return r;
  return -1;
}

void ListView::DeleteItem(int item) { model_->items->RemoveRows(item, 1); }
void ListView::DeleteAllItems() { model_->items->RemoveRows(0, ItemCount()); }
int ListView::ItemCount() const { return model_->items->rowCount(); }

void ListView::SetSmallImages(const ImageList& images) {
  model_->small_images = images;
  model_->UseImages();
  // Needs the new pictures stored first, since DrawnRowHeight measures them. Rows that are not
  // owner-drawn have no delegate here and are left to the view.
  if (model_->delegate) model_->delegate->SetItemHeight(model_->DrawnRowHeight());
}

void ListView::SetLargeImages(const ImageList& images) {
  model_->large_images = images;
  // An empty picture list leaves the icon size as it was.
  if (images.Count() > 0) model_->icon_delegate->SetIconSize(QSize(images.ImageSize().cx, images.ImageSize().cy));
  model_->UseImages();
}

unsigned ListView::ItemState(int item) const {
  unsigned s = 0;
  if (model_->selection->isRowSelected(item, QModelIndex())) s |= kItemSelected;
  // Without a current item the selection model's row is -1, so the check of item keeps a query for
  // -1 from being answered as focused.
  if (model_->selection->currentIndex().row() == item && item >= 0) s |= kItemFocused;
  return s;
}

// Only the bits in mask are touched: state 0 with mask kItemSelected deselects the row and leaves
// the focus alone. An item out of range is ignored.
void ListView::SetItemState(int item, unsigned state, unsigned mask) {
  if (item < 0 || item >= ItemCount()) return;
  const QModelIndex index = model_->Index(item);
  if (mask & kItemFocused) {
    // NoUpdate moves the focus without changing the selection. Taking the focus away is not
    // carried out, so the current item changes only when another row is given it.
    if (state & kItemFocused) model_->selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  }
  if (mask & kItemSelected) {
    // A single-selection list gives up its other selected item.
    const bool single = Style() & kListViewSingleSel;
    const auto flags = !(state & kItemSelected) ? QItemSelectionModel::Deselect
                       : single                 ? QItemSelectionModel::ClearAndSelect
                                                : QItemSelectionModel::Select;
    // Rows extends the change to every column; isRowSelected, which ItemState and NextSelected
    // use, accepts a row only when it is selected whole.
    model_->selection->select(index, flags | QItemSelectionModel::Rows);
  }
}

// The selection's ranges point to the first candidate, which must be selected whole.
int ListView::NextSelected(int after) const {
  const QItemSelection selection = model_->selection->selection();
  // Each pass jumps to the nearest row at or after from that some range covers. With ranges 2 to 4
  // and 8 to 8, after = 2 gives max(2, 3) = 3, while after = 4 skips the first range and gives 8.
  // A negative after starts at row 0.
  for (int from = std::max(after + 1, 0); from < ItemCount(); ++from) {
    int next = -1;
    for (const QItemSelectionRange& range : selection)
      if (range.bottom() >= from && (next < 0 || std::max(range.top(), from) < next)) next = std::max(range.top(), from);
    if (next < 0 || next >= ItemCount()) return -1;
    if (model_->selection->isRowSelected(next, QModelIndex())) return next;
    // This row was only partly selected; the loop's increment goes on with the one behind it.
    from = next;
  }
  return -1;
}

// Counts rows, where the plain list of selected indexes would count every column.
int ListView::SelectedCount() const { return static_cast<int>(model_->selection->selectedRows().size()); }
int ListView::SelectionMark() const { return model_->selection_mark; }
void ListView::SetSelectionMark(int item) { model_->selection_mark = item; }
void ListView::EnsureVisible(int item) { model_->View()->scrollTo(model_->Index(item)); }

int ListView::HitTest(Point p) const {
  QAbstractItemView* v = model_->View();
  const QPoint vp = v->viewport()->mapFrom(model_->stack, QPoint(p.x, p.y));
  // Points on the heading, the frame or a scroll bar lie outside the viewport and hit nothing,
  // though indexAt might still match a row for them. Empty space inside gives -1 too, as the row
  // of an invalid index.
  if (!v->viewport()->rect().contains(vp)) return -1;
  return v->indexAt(vp).row();
}

Rect ListView::ItemRect(int item) const {
  QAbstractItemView* v = model_->View();
  QRect r = v->visualRect(model_->Index(item));
  // In report mode the first cell and the last one together span the row; an icon, or a single
  // column, is complete with the first rectangle.
  if (!model_->icon_mode && ColumnCount() > 1) r = r.united(v->visualRect(model_->Index(item, ColumnCount() - 1)));
  return FromQRect(model_->ToClient(r));
}

// Measured in the report view whichever mode is shown. In a cell 20 high at the list's corner, a
// 16 by 16 picture stands at 2, 2, as (20 - 16) / 2 = 2. The icon rectangle is filled in only for
// a cell with a picture.
CellRects ListView::CellRectsOf(int item, int column) const {
  const QRect cell = model_->ToClient(model_->report->visualRect(model_->Index(item, column)));
  CellRects out;
  out.cell = FromQRect(cell);
  out.label = out.cell;
  const Size size = model_->small_images.Count() > 0 ? model_->small_images.ImageSize() : Size{16, 16};
  const Rect icon = Rect::FromSize(cell.left() + 2, cell.top() + (cell.height() - size.cy) / 2, size.cx, size.cy);
  if (ItemImage(item, column) >= 0) out.icon = icon;
  // In column 0 the label is moved even for an item without a picture, once the list has small
  // pictures, so that the texts stay aligned. Other columns move it only for a picture of their
  // own.
  if (ItemImage(item, column) >= 0 || (column == 0 && model_->small_images.Count() > 0)) out.label.left = icon.right + 2;
  return out;
}

int ListView::ViewWidth() const {
  const QWidget* v = model_->View()->viewport();
  // A viewport not yet visible may not have its final size, so the client width stands in for it.
  return v->isVisible() ? v->width() : ClientRect().Width();
}

int ListView::StringWidth(std::string_view text) const {
  return model_->widths.Width(model_->report->font(), text);
}

// The selection and the current item follow their rows without notices.
void ListView::SortItems(const std::function<int(std::intptr_t, std::intptr_t)>& compare) {
  const QSignalBlocker block(model_->selection);
  model_->items->Sort(compare);
}

// Like SortItems, but with the order given by the caller; here too the blocked selection model
// keeps the moves from being told as selection changes.
void ListView::SetItemOrder(const std::vector<int>& order) {
  const QSignalBlocker block(model_->selection);
  model_->items->Reorder(order);
}

// Only the view shown follows the rows: an icon view laid out beside a long
// report would measure every row for nothing.
void ListView::SetIconMode(bool icons) {
  QListView* v = model_->icons;
  // The model tests make a repeated call harmless to the view: it is attached or detached only on
  // a real change.
  if (icons && v->model() != model_->items) {
    // setModel gives the view a selection model of its own, so the shared one must be set after
    // it.
    v->setModel(model_->items);
    v->setSelectionModel(model_->selection);
  } else if (!icons && v->model() == model_->items) {
    v->setModel(nullptr);
  }
  // Must be set before the calls below, because View and Images choose by it.
  model_->icon_mode = icons;
  model_->stack->setCurrentWidget(model_->View());
  model_->stack->setFocusProxy(model_->View());
  model_->UseImages();
}

void ListView::ArrangeTop() {
  model_->icons->setFlow(QListView::LeftToRight);
  model_->icons->setWrapping(true);
  model_->icons->doItemsLayout();
}

void ListView::SetHotTracking(bool on) { model_->icon_delegate->SetHotTracking(on); }
int ListView::HotItem() const { return model_->icon_delegate->HotRow(); }

int ListView::HorizontalScroll() const { return model_->report->horizontalScrollBar()->value(); }
void ListView::SetHorizontalScroll(int pixels) { model_->report->horizontalScrollBar()->setValue(pixels); }

void ListView::SetOwnerDraw(bool owner_draw) {
  if (!owner_draw) {
    model_->report->setItemDelegate(new QStyledItemDelegate(model_->report));
    // The null pointer marks the list as no longer owner-drawn, so font and picture changes stop
    // setting a row height.
    model_->delegate = nullptr;
    return;
  }
  auto* d = new OwnerDrawDelegate(this, model_->report);
  d->SetItemHeight(model_->DrawnRowHeight());
  // The last column, or 0 while there are no columns yet; looked up at each call, since columns
  // may be added later.
  d->drawing_column = [this] { return std::max(ColumnCount() - 1, 0); };
  // The row reaches from the left of column 0 to the right of the cell being drawn. Scrolled by
  // 30, with that cell ending at 269, it starts at -30 and is 269 + 30 + 1 = 300 wide; the 1 is
  // there because QRect::right is the last pixel inside.
  d->row_rect = [this](const QStyleOptionViewItem& opt, const QModelIndex& index) {
    const QRect first = model_->report->visualRect(model_->Index(index.row(), 0));
    return QRect(first.left(), opt.rect.top(), opt.rect.right() - first.left() + 1, opt.rect.height());
  };
  model_->delegate = d;
  model_->report->setItemDelegate(d);
}

}  // namespace plat::ui
