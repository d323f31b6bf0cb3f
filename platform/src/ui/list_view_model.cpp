// The report list's rows: texts, images and parameters kept compactly, shown
// through Qt's table model interface.
#include "list_view_model.h"

#include <algorithm>
#include <numeric>

#include "image_data.h"
#include "qt_glue.h"

namespace plat::ui {
namespace {

// Lowest seven bits first. 300 becomes 0xAC 0x02: the low bits 0x2C with the high bit set, then 2.
// The loop body runs at least once, so length 0 still takes one byte, which is what marks an empty
// cell.
void PutLength(std::string& out, std::size_t n) {
  do {
    const auto low = static_cast<char>(n & 0x7F);
    n >>= 7;
    out.push_back(static_cast<char>(low | (n ? 0x80 : 0)));
  } while (n);
}

// The cell at `at` of the packed cells: its bytes, and `at` moved past it.
std::string_view TakeCell(std::string_view packed, std::size_t& at) {
  // Undoes PutLength: 0xAC 0x02 gives 44 + (2 << 7) = 300.
  std::size_t n = 0;
  for (int shift = 0; at < packed.size(); shift += 7) {
    const auto b = static_cast<unsigned char>(packed[at++]);
    n |= static_cast<std::size_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  // A length running past the end is cut to the bytes that are left, so the view stays inside the
  // packed string. The view points into that string and holds only until the string changes.
  n = std::min(n, packed.size() - at);
  const std::string_view cell = packed.substr(at, n);
  at += n;
  return cell;
}

// Where the cell starts; the end of the packed cells when it holds fewer.
std::size_t CellStart(std::string_view packed, int column) {
  std::size_t at = 0;
  for (int c = 0; c < column && at < packed.size(); ++c) TakeCell(packed, at);
  return at;
}

// TakeCell consumes at least the length byte, so the loop ends even when all cells are empty.
std::size_t CellCount(std::string_view packed) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < packed.size(); ++count) TakeCell(packed, at);
  return count;
}

// The items in the order given: order[new place] = old place.
template <class T>
void Arrange(std::vector<T>& items, const std::vector<int>& order) {
  std::vector<T> sorted;
  sorted.reserve(items.size());
  // The items are moved out, so an old place named twice would yield an emptied item the second
  // time. Reorder checks for this before it calls.
  for (int from : order) sorted.push_back(std::move(items[static_cast<std::size_t>(from)]));
  items = std::move(sorted);
}

// Replaces the cell (adding empty ones before it where the row holds fewer).
void PutCell(std::string& packed, int column, std::string_view text) {
  const std::size_t start = CellStart(packed, column);
  const std::size_t have = start < packed.size() ? static_cast<std::size_t>(column) : CellCount(packed);
  // The row ends before this column. Writing column 3 of a row with one cell adds empty cells for
  // columns 1 and 2, then the text.
  if (start >= packed.size()) {
    for (std::size_t c = have; c < static_cast<std::size_t>(column); ++c) PutLength(packed, 0);
    PutLength(packed, text.size());
    packed.append(text);
    return;
  }
  std::size_t end = start;
  TakeCell(packed, end);
  std::string cell;
  PutLength(cell, text.size());
  cell.append(text);
  // Length and bytes are replaced together, because the length itself can change size: growing
  // from 127 to 128 bytes takes it from one byte to two.
  packed.replace(start, end - start, cell);
}

void InsertCell(std::string& packed, int column) {
  const std::size_t start = CellStart(packed, column);
  // A single zero byte is an empty cell. A row that ends at or before the column needs nothing,
  // since cells past its end already read as empty.
  if (start < packed.size()) packed.insert(start, 1, '\0');
}

void EraseCell(std::string& packed, int column) {
  const std::size_t start = CellStart(packed, column);
  std::size_t end = start;
  if (start < packed.size()) TakeCell(packed, end);
  // For a row that ends before the column, start and end are both the string's size and nothing is
  // erased.
  packed.erase(start, end - start);
}

}  // namespace

// The cells packed into a string of their exact size; empty cells at the end are left out.
std::string PackCells(std::vector<std::string_view>& cells) {
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  std::size_t size = 0;
  for (std::string_view c : cells) size += c.size() + (c.size() < 0x80 ? 1 : 3);
  std::string packed;
  packed.reserve(size);
  for (std::string_view c : cells) {
    PutLength(packed, c.size());
    packed.append(c);
  }
  return packed;
}

// A valid parent gives 0 because the rows of a table have no children. While there is a source,
// the count comes from the parameters, one per row shown, and not from rows_.
int ListRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(source_ ? params_.size() : rows_.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

bool ListRowsModel::Valid(int row, int column) const {
  const std::size_t rows = source_ ? params_.size() : rows_.size();
  return row >= 0 && static_cast<std::size_t>(row) < rows && column >= 0 && static_cast<std::size_t>(column) < columns_.size();
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Valid(index.row(), index.column())) return {};
  const int row = index.row(), column = index.column();
  switch (role) {
    case Qt::DisplayRole: return ToQ(Text(row, column));
    case Qt::TextAlignmentRole: return static_cast<int>(columns_[static_cast<std::size_t>(column)].align);
    case Qt::DecorationRole: return Decoration(row, column);
    case Qt::UserRole:
      if (column == 0) return QVariant::fromValue<qlonglong>(rows_[static_cast<std::size_t>(row)].param);
      return {};
    default: return {};
  }
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const Column& c = columns_[static_cast<std::size_t>(section)];
  if (role == Qt::DisplayRole) return c.title;
  if (role == Qt::TextAlignmentRole) return static_cast<int>(c.align);
  return {};
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// An index out of range, such as -1, appends the column. The place actually used is returned.
int ListRowsModel::InsertColumn(int index, std::string_view title, Qt::Alignment align) {
  Detach();
  if (index < 0 || index > columnCount()) index = columnCount();
  beginInsertColumns(QModelIndex(), index, index);
  columns_.insert(columns_.begin() + index, Column{ToQ(title), align});
  const auto at = static_cast<std::size_t>(index);
  for (Row& r : rows_) {
    InsertCell(r.cells, index);
    // A shorter image list stays as it is, as Image reads places past its end as -1.
    if (r.images.size() > at) r.images.insert(r.images.begin() + index, -1);
  }
  endInsertColumns();
  return index;
}

void ListRowsModel::SetColumn(int column, std::string_view title, Qt::Alignment align) {
  if (column < 0 || column >= columnCount()) return;
  columns_[static_cast<std::size_t>(column)] = Column{ToQ(title), align};
  emit headerDataChanged(Qt::Horizontal, column, column);
  if (!rows_.empty()) emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

void ListRowsModel::RemoveColumn(int column) {
  if (column < 0 || column >= columnCount()) return;
  // The source's rows have to become own rows first, since taking a column out shifts the later
  // cells of each row.
  Detach();
  beginRemoveColumns(QModelIndex(), column, column);
  columns_.erase(columns_.begin() + column);
  const auto at = static_cast<std::size_t>(column);
  for (Row& r : rows_) {
    EraseCell(r.cells, column);
    if (r.images.size() > at) r.images.erase(r.images.begin() + column);
  }
  endRemoveColumns();
}

std::string ListRowsModel::Title(int column) const {
  return column >= 0 && column < columnCount() ? FromQ(columns_[static_cast<std::size_t>(column)].title) : std::string();
}

Qt::Alignment ListRowsModel::Alignment(int column) const {
  return column >= 0 && column < columnCount() ? columns_[static_cast<std::size_t>(column)].align : Qt::AlignLeft;
}

// A row needs a column to show in: the first item of a list without columns
// gets an untitled one.
int ListRowsModel::InsertRow(int index, std::string_view text, std::intptr_t param, int image) {
  Detach();
  // This runs before beginInsertRows because InsertColumn sends its own begin and end signals, and
  // the two changes must not nest.
  if (columns_.empty()) InsertColumn(0, "", Qt::AlignLeft | Qt::AlignVCenter);
  if (index < 0 || index > rowCount()) index = rowCount();
  Row r;
  PutCell(r.cells, 0, text);
  if (image >= 0) r.images.push_back(image);
  r.param = param;
  beginInsertRows(QModelIndex(), index, index);
  rows_.insert(rows_.begin() + index, std::move(r));
  endInsertRows();
  return index;
}

// Each row's cells are packed into a string of their exact size.
void ListRowsModel::AppendRows(int count, const std::function<std::intptr_t(int, std::vector<std::string_view>&)>& fill) {
  if (count <= 0) return;
  Detach();
  if (columns_.empty()) InsertColumn(0, "", Qt::AlignLeft | Qt::AlignVCenter);
  const int first = rowCount();
  beginInsertRows(QModelIndex(), first, first + count - 1);
  rows_.reserve(rows_.size() + static_cast<std::size_t>(count));
  std::vector<std::string_view> cells;
  for (int i = 0; i < count; ++i) {
    cells.clear();
    Row r;
    r.param = fill(i, cells);
    // Cells beyond the last column are dropped: five cells in a list of three columns keep the
    // first three.
    cells.resize(std::min(cells.size(), columns_.size()));
    r.cells = PackCells(cells);
    rows_.push_back(std::move(r));
  }
  endInsertRows();
}

void ListRowsModel::RemoveRows(int first, int count) {
  first = std::max(first, 0);
  // With 10 rows, removing 5 from row 8 is cut to 2. A first row past the end gives a count of
  // zero or less, and the call does nothing.
  count = std::min(count, rowCount() - first);
  if (count <= 0) return;
  const bool all = first == 0 && count == rowCount();
  // Clearing the whole list skips Detach, so the source's rows are not copied just to be thrown
  // away; the source is dropped with them.
  if (!all) Detach();
  beginRemoveRows(QModelIndex(), first, first + count - 1);
  if (all) {
    rows_.clear();
    source_.reset();
    source_rows_.clear();
    params_.clear();
  } else {
    rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
  }
  endRemoveRows();
}

void ListRowsModel::SetText(int row, int column, std::string_view text) {
  // Unchanged text returns before Detach, so writing the same value again does not cost the list
  // its source.
  if (!Valid(row, column) || Text(row, column) == text) return;
  Detach();
  std::string& cells = rows_[static_cast<std::size_t>(row)].cells;
  PutCell(cells, column, text);
  RowChanged(row, Qt::DisplayRole);
}

// The whole row is told: an owner-drawn row is drawn as one, so a repaint of
// the changed cell alone would leave that cell empty.
void ListRowsModel::RowChanged(int row, int role) {
  emit dataChanged(index(row, 0), index(row, columnCount() - 1), {role});
}

// The view for an own row points into that row's packed string, so it must be used or copied
// before the row is changed or removed.
std::string_view ListRowsModel::Text(int row, int column) const {
  if (!Valid(row, column)) return {};
  if (source_) {
    const int at = SourceRow(row);
    return at < 0 ? std::string_view() : source_->RowText(at, column);
  }
  const std::string_view cells = rows_[static_cast<std::size_t>(row)].cells;
  std::size_t at = CellStart(cells, column);
  return at < cells.size() ? TakeCell(cells, at) : std::string_view();
}

void ListRowsModel::SetImage(int row, int column, int image) {
  // For source rows an equal image is caught here, before Detach. Negative values all count as -1,
  // no image.
  if (!Valid(row, column) || (source_ && Image(row, column) == std::max(image, -1))) return;
  Detach();
  std::vector<int>& images = rows_[static_cast<std::size_t>(row)].images;
  const auto at = static_cast<std::size_t>(column);
  if (images.size() <= at) {
    if (image < 0) return;
    // The list grows only as far as needed: image 7 in column 2 of a row without images gives -1,
    // -1, 7.
    images.resize(at + 1, -1);
  }
  images[at] = std::max(image, -1);
  RowChanged(row, Qt::DecorationRole);
}

int ListRowsModel::Image(int row, int column) const {
  if (!Valid(row, column)) return -1;
  if (source_) {
    // A source supplies an image per row and not per cell, so it goes to the first column.
    const int at = column == 0 ? SourceRow(row) : -1;
    return at < 0 ? -1 : std::max(source_->RowImage(at), -1);
  }
  const std::vector<int>& images = rows_[static_cast<std::size_t>(row)].images;
  const auto at = static_cast<std::size_t>(column);
  return at < images.size() ? images[at] : -1;
}

std::intptr_t ListRowsModel::Param(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  return source_ ? params_[static_cast<std::size_t>(row)] : rows_[static_cast<std::size_t>(row)].param;
}

// The list is kept by pointer and not owned, so it must stay alive until another one or null is
// set. The cached pixmaps and the blank one belong to the old list and its image size, so they are
// dropped before the views are told to repaint.
void ListRowsModel::SetImages(const ImageList* images) {
  images_ = images;
  pixmaps_.clear();
  blank_ = QPixmap();
  DecorationsChanged();
}

QVariant ListRowsModel::Decoration(int row, int column) const {
  const int count = images_ ? images_->Count() : 0;
  const int image = Image(row, column);
  if (image >= 0 && image < count) {
    // When the number of images has changed, the whole cache is emptied; each pixmap is then made
    // again when a cell first asks for it.
    if (pixmaps_.size() != static_cast<std::size_t>(count)) pixmaps_.assign(static_cast<std::size_t>(count), QPixmap());
    QPixmap& p = pixmaps_[static_cast<std::size_t>(image)];
    if (p.isNull()) p = QPixmap::fromImage(ImageOf(images_->At(image)));
    return p;
  }
  // The transparent pixmap also stands in for an image number beyond the end of the list, in
  // whichever column it occurs.
  if (image >= 0 || (column == 0 && count > 0)) {
    if (blank_.isNull()) {
      blank_ = QPixmap(images_ ? images_->ImageSize().cx : 0, images_ ? images_->ImageSize().cy : 0);
      blank_.fill(Qt::transparent);
    }
    return blank_;
  }
  return {};
}

void ListRowsModel::DecorationsChanged() {
  if (!rows_.empty() && !columns_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DecorationRole});
}

void ListRowsModel::Sort(const std::function<int(std::intptr_t, std::intptr_t)>& compare) {
  std::vector<int> order(static_cast<std::size_t>(rowCount()));  // order[new row] = old row
  std::iota(order.begin(), order.end(), 0);
  // Only row numbers are sorted, so Param keeps reading the old rows throughout. Parameters 30,
  // 10, 20 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(Param(a), Param(b)) < 0; });
  Reorder(order);
}

void ListRowsModel::Reorder(const std::vector<int>& order) {
  std::vector<int> place(order.size(), -1);  // place[old row] = new row
  // The right size, each number in range and none repeated together prove that each row occurs
  // exactly once. All of it is checked before the first signal, so a refused order leaves the
  // views undisturbed. The order 1, 2, 0 gives the places 2, 0, 1.
  if (order.size() != static_cast<std::size_t>(rowCount())) return;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int from = order[k];
    if (from < 0 || from >= rowCount() || place[static_cast<std::size_t>(from)] >= 0) return;
    place[static_cast<std::size_t>(from)] = static_cast<int>(k);
  }
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  if (source_) {
    // The source itself is not touched; its row numbers and parameters are rearranged alike, so
    // that both still describe the same shown row.
    Arrange(source_rows_, order);
    Arrange(params_, order);
  } else {
    Arrange(rows_, order);
  }
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  // The persistent indexes still hold old rows here, so place turns each into its new row. This
  // has to happen before layoutChanged, or the selection would stay at the old positions and mark
  // other items.
  for (const QModelIndex& i : from) to.push_back(index(place[static_cast<std::size_t>(i.row())], i.column()));
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace plat::ui
