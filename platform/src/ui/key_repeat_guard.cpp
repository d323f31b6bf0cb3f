// Return and Escape act in a dialog only for a press made while it is open.
// An auto-repeat that reaches a dialog comes from a key held down since before,
// or one whose release went to a window that closed on the press (the key then
// repeats until it is pressed again): it would press the default button or
// Cancel of a dialog the user has not yet seen, and close one dialog after the
// other. The dialog's own press of a held key acts once; its repeats do not.
#include "key_repeat_guard.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace plat::ui {
namespace {

bool IsReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Multi-line edits take Return as typing.
bool TypesReturn(const QObject* obj) { return qobject_cast<const QPlainTextEdit*>(obj) || qobject_cast<const QTextEdit*>(obj); }

class KeyRepeatGuard : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* obj, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (!e->isAutoRepeat() || (!IsReturn(e->key()) && e->key() != Qt::Key_Escape)) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || !qobject_cast<QDialog*>(w->window())) return false;
    return !(IsReturn(e->key()) && TypesReturn(obj));
  }
};

}  // namespace

void InstallKeyRepeatGuard(QApplication& app) { app.installEventFilter(new KeyRepeatGuard(&app)); }

}  // namespace plat::ui
