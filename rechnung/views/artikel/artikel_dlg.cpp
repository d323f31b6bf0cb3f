// The article view's window: binds the report list and the commands to the model.
#include "views/artikel/artikel_dlg.h"

#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"
#include "ui/list_ctrl_ex.h"
#include "ui/markup_list_ctrl.h"
#include "views/view_theme.h"

namespace {
// Connects the article list on screen with the model that owns the rows. Commands and double
// clicks are first translated from list items to model rows, then run on the model, and ShowRows
// redraws the list when the model reports a change. list_ is null until OnInitDialog has bound the
// control, and the handlers allow for that.
enum : int { IDD_ARTIKEL = 144, IDM_ARTIKEL = 130, IDR_ARTIKEL = 4, IDC_ARTIKEL_LIST = 1023 };
enum : int { kNeu = 32793, kBearbeiten = 32776, kLoeschen = 32795, kAusgabe = 32826 };
}  // namespace

CArtikelDlg::CArtikelDlg(plat::ui::Window& frame, ArtikelPorts ports)
    : CBgViewDlg(IDD_ARTIKEL, IDM_ARTIKEL, IDR_ARTIKEL, frame), model_(std::move(ports)) {
  // This colour is a global shared with the base class, which reads it while applying the skin in
  // OnInitDialog, so it has to be set before then.
  g_clrViewPanel = 0xC0A090;
}

bool CArtikelDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(kAusgabe, 163);
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_ARTIKEL_LIST);
  // The model is filled even when the list control is missing, and before ShowRows needs its rows.
  model_.Fill();
  if (list_) {
    list_->SetContextMenu(131, this);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
    views::BindColumns(*list_, model_.List(), {}, 1);
    ShowRows();
  }
  return true;
}

// The columns follow the rows each time, so that a new or longer price or
// stock shows whole at once.
void CArtikelDlg::ShowRows() {
  if (!list_) return;
  views::ShowRows(*list_, model_.List());
  list_->FitColumnsToContent(1);
}

bool CArtikelDlg::HasViewCommand(int id) {
  // Keep these ids in step with OnViewCommand and OnViewUpdate, which branch on the same set.
  return id == kNeu || id == kBearbeiten || id == kLoeschen || views::ListOutputOf(id);
}

void CArtikelDlg::OnViewCommand(int id) {
  // These are model rows, not list positions. Editing uses the first of them, deleting takes them
  // all.
  const std::vector<int> selected = list_ ? views::SelectedRows(*list_, model_.List()) : std::vector<int>{};
  bool changed = false;
  if (id == kNeu) changed = model_.Neu(this);
  else if (id == kBearbeiten) changed = !selected.empty() && model_.Bearbeiten(selected.front(), this);
  else if (id == kLoeschen) changed = model_.Loeschen(selected);
  else if (const auto output = views::ListOutputOf(id)) {
    // Printing works on the list control itself; the other kinds, and printing without a control,
    // go through the model. Output changes no row, so nothing is redrawn.
    if (*output == views::ListOutput::kPrint && list_) views::PrintViewList(*list_, "Artikelliste");
    else model_.Ausgabe(*output);
    return;
  }
  if (changed) ShowRows();
}

bool CArtikelDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  const bool any = list_ && !views::SelectedRows(*list_, model_.List()).empty();
  if (id == kBearbeiten || id == kLoeschen) state.enabled = any;
  else if (id == kNeu || views::ListOutputOf(id)) state.enabled = true;
  else return false;
  return true;
}

bool CArtikelDlg::OnViewNotify(plat::ui::Notification& n) {
  if (const auto order = views::HeadingSortOrder(n, list_)) {
    model_.FollowOrder(*order);
    return true;
  }
  if (n.id == IDC_ARTIKEL_LIST && n.code == plat::ui::Notify::kItemDoubleClick && list_) {
    // Bearbeiten returns false for a row outside the model, so a double click that hits no row
    // changes nothing.
    if (model_.Bearbeiten(views::ModelRow(*list_, model_.List(), n.item), this)) ShowRows();
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
