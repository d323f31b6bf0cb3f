// The rows of the report list view as one compact table model: per row its
// cell texts (UTF-8, as the callers hand them over) packed into one string,
// the images of the cells that have one and the item's parameter; or the rows
// of an owner's source, of which the model keeps only their order on screen
// and their parameters. Qt asks for what it shows, so only the rows on screen
// ever become QStrings and pixmaps.
#pragma once

#include <QAbstractTableModel>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/list_view.h"

namespace plat::ui {

// The cells as a row keeps them: each as its length (7 bits a byte, the high
// bit: more follow) and its bytes, empty cells at the end left out.
std::string PackCells(std::vector<std::string_view>& cells);

class ListRowsModel : public QAbstractTableModel {
 public:
  explicit ListRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int InsertColumn(int index, std::string_view title, Qt::Alignment align);
  void SetColumn(int column, std::string_view title, Qt::Alignment align);
  void RemoveColumn(int column);
  std::string Title(int column) const;
  Qt::Alignment Alignment(int column) const;

  int InsertRow(int index, std::string_view text, std::intptr_t param, int image);
  void AppendRows(int count, const std::function<std::intptr_t(int row, std::vector<std::string_view>& cells)>& fill);
  void RemoveRows(int first, int count);
  void SetText(int row, int column, std::string_view text);
  std::string_view Text(int row, int column) const;
  void SetImage(int row, int column, int image);
  int Image(int row, int column) const;
  std::intptr_t Param(int row) const;

  // Rows of the source in place of all rows (none: no rows); see ListView::SetRowSource.
  void SetSource(std::unique_ptr<ListRowSource> source);
  // The rows are read anew when shown.
  void RowsChanged(int first, int last);

  // The images the decorations come from; the first column keeps the icon
  // area while the list has images, so that rows without one line up.
  void SetImages(const ImageList* images);
  // Puts the rows into the comparator's order of their parameters (stable);
  // persistent indexes (the selection, the current item) follow their rows.
  void Sort(const std::function<int(std::intptr_t a, std::intptr_t b)>& compare);
  // The rows in the order given (order[new row] = old row, each row once; else
  // nothing changes); persistent indexes follow their rows.
  void Reorder(const std::vector<int>& order);

 private:
  struct Column {
    QString title;
    Qt::Alignment align;
  };
  struct Row {
    // The cells packed (PackCells); may hold fewer cells than there are
    // columns: the rest are empty.
    std::string cells;
    std::vector<int> images;         // empty while no cell has an image
    std::intptr_t param = 0;
  };
  bool Valid(int row, int column) const;
  QVariant Decoration(int row, int column) const;
  void DecorationsChanged();
  void RowChanged(int row, int role);
  // The source's row shown as the row; -1 when the source no longer has it.
  int SourceRow(int row) const;
  // Finds the shown rows in the source again by their parameters.
  void FindSourceRows() const;
  // The source's rows become own rows, so that they can be changed one by one.
  void Detach();

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  std::unique_ptr<ListRowSource> source_;
  mutable std::vector<int> source_rows_;   // by row shown: its row in the source
  std::vector<std::intptr_t> params_;      // by row shown: its parameter in the source
  const ImageList* images_ = nullptr;
  mutable std::vector<QPixmap> pixmaps_;  // made from images_ when first shown
  mutable QPixmap blank_;
};

}  // namespace plat::ui
