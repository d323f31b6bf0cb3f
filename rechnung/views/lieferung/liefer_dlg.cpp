// The delivery view's widgets: list, sum row and title bound to the model;
// commands and their states go to the model.
#include "views/lieferung/liefer_dlg.h"

#include "platform/ui/controls.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"
#include "views/lieferung/liefer_ids.h"

namespace {

// The widest text of each column (title, cells, sum row), so the widths fit the contents.
std::vector<std::string> LongestTexts(const views::ViewList& list) {
  std::vector<std::string> longest;
  for (const views::ViewColumn& c : list.columns) longest.push_back(c.title + "  ");
  // Texts already taken carry two blanks as a margin, so a cell is compared with its length plus
  // 2: the title "Kunde" counts 7, and a cell of 9 bytes replaces it with 11. Cells beyond the
  // last column are ignored.
  auto take = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size() && c < longest.size(); ++c)
      if (cells[c].size() + 2 > longest[c].size()) longest[c] = cells[c] + "  ";
  };
  for (const views::ViewRow& r : list.rows) take(r.cells);
  take(list.footer);
  return longest;
}

}  // namespace

CLieferDlg::CLieferDlg(plat::ui::Window& frame, LieferViewPorts ports)
    : CListViewDlg(IDD_LIEFERUNGEN, IDR_LIEFERUNGEN, IDR_LIEFERUNGEN, frame, std::move(ports)) {}

bool CLieferDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  footer_ = ui::SubclassDlgItem(*this, IDC_LF_SUMME, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_LF_LISTE);
  if (list_) {
    list_->SetFooterBar(footer_);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
  }
  // The model is filled first, since Show only carries its present state into the controls.
  model_.Refresh();
  Show();
  return true;
}

void CLieferDlg::Show() {
  if (plat::ui::Window* title = FindChild(IDC_LF_TITEL)) {
    title->SetText(model_.Title());
    title->Invalidate();
  }
  if (!list_) return;
  // The two modes have different columns, so the old rows go first, then the columns are bound
  // anew and the rows put in.
  list_->DeleteAllItems();
  views::BindColumns(*list_, model_.List(), LongestTexts(model_.List()), model_.Mode() == CLieferModel::kOffene ? 0 : 1);
  views::ShowRows(*list_, model_.List());
}

// True means that the model has changed and OnViewCommand must show it again; a cancelled or
// refused command gives false and leaves the list as it stands.
bool CLieferDlg::Run(int id) {
  const std::vector<int> rows = SelectedRows();
  // No selection becomes -1, which the model's range check refuses in the commands that take a
  // row.
  const int row = rows.empty() ? -1 : rows.front();
  switch (id) {
    case ID_LF_LIEFERUNGEN: return model_.SetMode(CLieferModel::kLieferungen);
    case ID_LF_OFFENE: return model_.SetMode(CLieferModel::kOffene);
    case ID_LF_ZEITRAUM: return model_.Zeitraum(this);
    case ID_LF_NEU: return model_.NeueLieferung(row);
    case ID_LF_BEARBEITEN: return model_.Bearbeiten(row, this);
    case ID_LF_LOESCHEN: return model_.Loeschen(row);
    default: return false;
  }
}

// These are the ids that Run and OnViewCommand carry out. A new command needs its place here and
// there, and its state in OnViewUpdate.
bool CLieferDlg::HasViewCommand(int id) {
  return id == ID_LF_KUNDE || id == ID_LF_LIEFERUNGEN || id == ID_LF_OFFENE || id == ID_LF_ZEITRAUM ||
         id == ID_LF_NEU || id == ID_LF_BEARBEITEN || id == ID_LF_LOESCHEN;
}

void CLieferDlg::OnViewCommand(int id) {
  if (id == ID_LF_KUNDE) {
    // The jump may replace this view; nothing of it is touched afterwards.
    const std::vector<int> rows = SelectedRows();
    if (!rows.empty()) model_.KundeAnzeigen(rows.front());
    return;
  }
  if (Run(id)) Show();
}

bool CLieferDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  // The states follow the model's own conditions: a new delivery needs a customer row of the open
  // list, while editing, deleting and the period belong to the list of deliveries.
  const bool lieferungen = model_.Mode() == CLieferModel::kLieferungen;
  const bool selected = !SelectedRows().empty();
  switch (id) {
    case ID_LF_LIEFERUNGEN: state.checked = lieferungen; return true;
    case ID_LF_OFFENE: state.checked = !lieferungen; return true;
    case ID_LF_ZEITRAUM: state.enabled = lieferungen; return true;
    case ID_LF_NEU: state.enabled = !lieferungen && selected; return true;
    case ID_LF_KUNDE: state.enabled = selected; return true;
    case ID_LF_BEARBEITEN:
    case ID_LF_LOESCHEN: state.enabled = lieferungen && selected; return true;
    default: return false;
  }
}

bool CLieferDlg::OnViewNotify(plat::ui::Notification& n) {
  if (FollowHeadingSort(n)) return true;
  // A double click beside the rows has no item and falls through to the base class. On a row it
  // runs the mode's main command, which works on the selection and not on the item of the
  // notification.
  if (n.id == IDC_LF_LISTE && n.code == plat::ui::Notify::kItemDoubleClick && n.item >= 0) {
    OnViewCommand(model_.Mode() == CLieferModel::kOffene ? ID_LF_NEU : ID_LF_BEARBEITEN);
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
