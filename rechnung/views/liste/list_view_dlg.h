// The base of a module view that shows one model's rows in a report list with
// a sum row: it owns the model and the two controls, reads the selection back
// as model rows and lets the model's rows follow a sort by a heading click.
// The concrete view binds its controls and commands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialogs/liste/view_list_binding.h"
#include "ui/markup_list_ctrl.h"
#include "views/bg_view_dlg.h"

class CListFooterCtrl;

template <class TModel>
class CListViewDlg : public CBgViewDlg {
 public:
  // A list output whose print port is left empty prints this view's list.
  template <class Ports>
  CListViewDlg(int template_id, int menu_id, int toolbar_id, plat::ui::Window& frame, Ports ports)
      : CBgViewDlg(template_id, menu_id, toolbar_id, frame), model_(WithListPrint(std::move(ports))) {}

  TModel& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }
  // The model rows of the selected list items (the list may be sorted otherwise).
  std::vector<int> SelectedRows() const {
    return list_ ? views::SelectedRows(*list_, model_.List()) : std::vector<int>{};
  }

 protected:
  // The model (its FollowOrder) takes the order on screen after a click on
  // the list's heading; true when n was that click.
  bool FollowHeadingSort(const plat::ui::Notification& n) {
    const auto order = views::HeadingSortOrder(n, list_);
    if (order) model_.FollowOrder(*order);
    return order.has_value();
  }
  // Prints the list as every view prints its list: portrait, 10 points, the
  // printable area; 1 when printed.
  int PrintList(const std::string& title) { return list_ ? views::PrintViewList(*list_, title) : 0; }

  TModel model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;

 private:
  template <class Ports>
  Ports WithListPrint(Ports ports) {
    if constexpr (requires { ports.output.print; })
      if (!ports.output.print) ports.output.print = [this](const std::string& title) { return PrintList(title); };
    return ports;
  }
};
