// Synthesised mouse clicks on the heading and the rows of a report list.
#include "platform/ui/list_clicks.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTreeView>

#include "window_impl.h"

namespace plat::ui {

namespace {

// Yields null when the list's widget is no stack, or when the page shown is no tree view, as in
// icon mode; both callers then report false.
QTreeView* ReportOf(const ListView& list) {
  auto* stack = qobject_cast<QStackedWidget*>(list.impl().widget.data());
  return stack ? qobject_cast<QTreeView*>(stack->currentWidget()) : nullptr;
}

void Send(QWidget* target, QEvent::Type type, const QPoint& at) {
  // The button state of a release no longer includes the button let go, so it is empty for that
  // type only.
  QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

void Click(QWidget* target, const QPoint& at) {
  Send(target, QEvent::MouseButtonPress, at);
  Send(target, QEvent::MouseButtonRelease, at);
}

}  // namespace

bool ClickColumnHeading(ListView& list, int column) {
  QTreeView* report = ReportOf(list);
  if (!report || column < 0 || column >= report->header()->count()) return false;
  QHeaderView* header = report->header();
  // The middle of the section keeps the click off the resize zones at its edges: a section at 100
  // that is 60 wide is clicked at 130.
  const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
  Click(header->viewport(), QPoint(x, header->height() / 2));
  return true;
}

bool DoubleClickItem(ListView& list, int item) {
  QTreeView* report = ReportOf(list);
  if (!report || item < 0 || item >= report->model()->rowCount()) return false;
  const QModelIndex index = report->model()->index(item, 0);
  // Must come before visualRect, which gives the place after scrolling; an unscrolled row could
  // lie outside the viewport.
  report->scrollTo(index);
  const QPoint at = report->visualRect(index).center();
  QWidget* viewport = report->viewport();
  // A real double click starts with a full click, so that one is sent first.
  Click(viewport, at);
  Send(viewport, QEvent::MouseButtonDblClick, at);
  Send(viewport, QEvent::MouseButtonRelease, at);
  return true;
}

}  // namespace plat::ui
