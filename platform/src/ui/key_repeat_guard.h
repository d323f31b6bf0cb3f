// Keeps a held Return or Escape from acting in a dialog that opened while the
// key was down.
#pragma once

#include <QApplication>

namespace plat::ui {

// Installs the application-wide filter: an auto-repeated Return or Escape
// reaching a widget of a dialog window (the layer's dialogs and property
// sheets, the message box, the file dialogs) is dropped before any widget or
// window sees it. A multi-line edit still types a held Return as new lines;
// its hand-off of Return to the dialog leaves repeats out itself.
void InstallKeyRepeatGuard(QApplication& app);

}  // namespace plat::ui
