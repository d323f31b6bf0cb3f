// The payments view's window: binds list, sum row, title and commands to the model.
#include "views/zahlungen/zahlungen_dlg.h"

#include "dialogs/group_pictures.h"
#include "dialogs/liste/view_list_binding.h"
#include "ui/list_ctrl_ex.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "views/view_theme.h"

namespace {
enum : int { IDD_ZAHLUNGEN = 168, IDM_ZAHLUNGEN = 133, IDC_TITEL = 1117, IDC_UPDOWN = 1120, IDC_LIST = 1023, IDC_FOOTER = 1024 };
enum : int { kZeitraum = 32810, kAlle = 32858, kBearbeiten = 32776, kLoeschen = 32795, kStorno = 32880 };
// The position in this table is the payment kind that the model compares with Zahlart, so the
// order counts: 32866 stands at index 2 and filters kind 2. The loop in FilterOf runs over these
// nine entries.
constexpr int kKindCommands[] = {32860, 32861, 32866, 32867, 32868, 32869, 32870, 32995, 32997};

// The kind of a filter command: -1 for "all", -2 for no filter command.
int FilterOf(int id) {
  if (id == kAlle) return -1;
  for (int k = 0; k < 9; ++k)
    if (kKindCommands[k] == id) return k;
  return -2;
}
}  // namespace

CZahlungenDlg::CZahlungenDlg(plat::ui::Window& frame, ZahlungenViewPorts ports)
    : CBgViewDlg(IDD_ZAHLUNGEN, IDM_ZAHLUNGEN, IDM_ZAHLUNGEN, frame), model_(std::move(ports)) {
  // The panel colour is one global for the views, so the constructor sets it again whatever value
  // stood there before.
  g_clrViewPanel = 0xF7DFD6;
}

bool CZahlungenDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(32872, 180);
  RegisterDropDownMenu(32826, 163);
  footer_ = ui::SubclassDlgItem(*this, IDC_FOOTER, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_LIST);
  if (list_) {
    list_->SetFooterBar(footer_);
    list_->SetContextMenu(196, this);
    list_->LoadImageList(IDB_GRUPPEN_SYMBOLE, 24);
    // The six sample texts follow the model's six columns, Datum to Betrag; a change of the
    // columns there needs one here.
    views::BindColumns(*list_, model_.List(),
                       {"XX 00.00.0000", "Langer Vorname Nachname", "000000/00", "a", "Überweisung XX", "0000000,00 EUR"}, 3);
  }
  // The model's constructor sets columns and period but reads no payments, so this must run before
  // ShowModel or the list would be empty.
  model_.Refresh();
  ShowModel();
  return true;
}

void CZahlungenDlg::ShowModel() {
  if (plat::ui::Window* title = FindChild(IDC_TITEL)) title->SetText(model_.Title());
  if (list_) views::ShowRows(*list_, model_.List());
}

bool CZahlungenDlg::HasViewCommand(int id) {
  // These are the commands OnViewCommand has a branch for, so a new command has to go into both.
  return FilterOf(id) != -2 || id == kZeitraum || id == kBearbeiten || id == kLoeschen || id == kStorno ||
         views::ListOutputOf(id);
}

void CZahlungenDlg::OnViewCommand(int id) {
  const std::vector<int> selected = list_ ? views::SelectedRows(*list_, model_.List()) : std::vector<int>{};
  // Without a selection this is -1, which the model's Load refuses, so edit and storno then do
  // nothing. Both take just the first selected row, while delete takes them all.
  const int first = selected.empty() ? -1 : selected.front();
  bool changed = false;
  if (const int filter = FilterOf(id); filter != -2) changed = model_.SetFilter(filter);
  else if (id == kZeitraum) changed = model_.Zeitraum(this);
  else if (id == kBearbeiten) changed = model_.Bearbeiten(first, this);
  else if (id == kLoeschen) changed = model_.Loeschen(selected);
  else if (id == kStorno) changed = model_.Stornieren(first);
  else if (const auto output = views::ListOutputOf(id)) {
    std::string title = model_.Title();
    if (title.compare(0, 3, "<b>") == 0) title.erase(0, 3);
    // Printing works on the list control and is done here; the other outputs, and printing when
    // there is no list, go through the model.
    if (*output == views::ListOutput::kPrint && list_) views::PrintViewList(*list_, title);
    else model_.Ausgabe(*output);
    return;
  }
  if (changed) ShowModel();
}

bool CZahlungenDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  const int filter = FilterOf(id);
  if (filter != -2) {
    state.enabled = true;
    // The filter starts as -1, so the view opens with the "all" command checked.
    state.checked = filter == model_.Filter();
    return true;
  }
  const int count = list_ ? static_cast<int>(views::SelectedRows(*list_, model_.List()).size()) : 0;
  // The two drop-down buttons, 32872 and 32826, are enabled in the next branch although
  // HasViewCommand does not name them: they open the menus registered in OnInitDialog.
  if (id == kBearbeiten || id == kStorno || id == kLoeschen) state.enabled = count > 0;
  else if (id == kZeitraum || id == 32872 || views::ListOutputOf(id) || id == 32826) state.enabled = true;
  else return false;
  return true;
}

bool CZahlungenDlg::OnViewNotify(plat::ui::Notification& n) {
  if (const auto order = views::HeadingSortOrder(n, list_)) {
    // The list already shows the new order and the model's rows only follow it, so ShowModel is
    // not called.
    model_.FollowOrder(*order);
    return true;
  }
  if (n.id == IDC_UPDOWN && n.code == plat::ui::Notify::kDeltaPos) {
    model_.Step(n.delta);
    ShowModel();
    return true;
  }
  if (n.id == IDC_LIST && n.code == plat::ui::Notify::kItemDoubleClick && list_) {
    // The notification gives a position in the list control, which is turned into a row of the
    // model before the edit.
    if (model_.Bearbeiten(views::ModelRow(*list_, model_.List(), n.item), this)) ShowModel();
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
