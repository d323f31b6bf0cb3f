// The file dialog's detail columns in German whatever the system's locale: the
// toolkit's file model writes sizes and dates in the system locale ("16 Dec
// 2026", "KiB" under LANG=C); a proxy over it writes "16.12.2026 18:34" and
// "1,5 kB". Type names follow the program's default locale (German).
#pragma once

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QString>

namespace plat::ui {

// "0 Byte", "512 Byte", "1,5 kB", "2,0 MB": powers of 1024 with one decimal.
QString GermanFileSize(qint64 bytes);
// "16.12.2026 18:34".
QString GermanFileTime(const QDateTime& time);

// A new proxy for QFileDialog::setProxyModel (the dialog takes it over).
QAbstractProxyModel* NewGermanFileColumns();

}  // namespace plat::ui
