// The German size and date columns of the file dialog.
#include "file_dialog_columns.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace plat::ui {
namespace {

// Column numbers as QFileSystemModel lays them out: name 0, size 1, type 2, date 3.
constexpr int kSizeColumn = 1;
constexpr int kTimeColumn = 3;

const QLocale& German() {
  static const QLocale german(QLocale::German, QLocale::Germany);
  return german;
}

class GermanFileColumns : public QIdentityProxyModel {
 public:
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    // Only the displayed text of two columns is replaced; icons, alignment and other roles come
    // from the source model, as does everything if that is no QFileSystemModel.
    if (role != Qt::DisplayRole || !files || (column != kSizeColumn && column != kTimeColumn))
      return QIdentityProxyModel::data(index, role);
    // The file model knows only its own indexes, hence the mapping. Folders get an empty size.
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (column == kTimeColumn) return GermanFileTime(info.lastModified());
    return info.isDir() ? QString() : GermanFileSize(info.size());
  }
};

}  // namespace

QString GermanFileSize(qint64 bytes) {
  // 1023 stays "1023 Byte"; 1024 is the first to become "1,0 kB".
  if (bytes < 1024) return QString::number(bytes) + " Byte";
  return German().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString GermanFileTime(const QDateTime& time) { return German().toString(time, "dd.MM.yyyy HH:mm"); }

QAbstractProxyModel* NewGermanFileColumns() { return new GermanFileColumns; }

}  // namespace plat::ui
