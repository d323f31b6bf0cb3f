// The widgets behind combo boxes. A drop-down's closed field has the height of
// its font and its open list the height the rectangle asked for; the simple
// style shows its list always open below the edit.
#pragma once

#include <QComboBox>
#include <QListView>

#include "platform/ui/window.h"

namespace plat::ui {

// The height of a combo box's closed field (or a simple combo box's edit).
int ComboFieldHeight(const QComboBox* combo);

// Drop-down and drop-down list. An owner-drawn drop-down list draws its closed
// field through the window's OnDrawItem as well.
class DropCombo : public QComboBox {
 public:
  explicit DropCombo(Window* owner) : owner_(owner) {}
  int list_height = 0;      // the height asked for, field included
  bool owner_field = false;  // the closed field is owner-drawn
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Window* owner_;
};

// The edit of a simple combo box: it keeps the items but never drops a list,
// and looks like an edit (no arrow).
class FieldCombo : public QComboBox {
 public:
  FieldCombo();
  void showPopup() override {}

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void FillWithEdit();
};

class SimpleComboWidget : public QWidget {
 public:
  SimpleComboWidget();
  FieldCombo* const combo;
  QListView* const list;
  // The item selected in the list (-1: none); typing moves it.
  int Selection() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ShowSelected(int index);
  void SelectTyped(const QString& typed);
};

// The combo box that holds a combo window's items (nullptr for other widgets).
QComboBox* ComboOfWidget(QWidget* w);

}  // namespace plat::ui
