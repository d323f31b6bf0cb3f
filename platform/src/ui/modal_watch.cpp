// Watching for modal windows with a timer that keeps firing inside modal loops.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/modal_watch.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {

void WhenModal(std::function<bool(const ModalWindow&)> fn) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, fn = std::move(fn)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    ModalWindow m;
    // Only the dialog itself, not a box that merely has it as its parent.
    if (Window* w = WindowOfWidget(modal); w && w->impl().widget == modal) m.window = w;
    m.title = FromQ(modal->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(modal)) m.text = FromQ(box->text());
    if (!fn(m)) return;
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

bool CloseMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return false;
  if (QAbstractButton* b = box->escapeButton()) b->click();
  else box->reject();
  return true;
}

}  // namespace plat::ui
