// The invoice journal's widgets: list, sum row, title and stepper bound to the
// model; commands and their states go to the model.
#include "views/journal/journal_dlg.h"

#include "dialogs/liste/view_list_binding.h"
#include "platform/ui/controls.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "views/journal/journal_ids.h"
#include "views/liste/rechnung_row.h"
#include "views/view_theme.h"

CJournalDlg::CJournalDlg(plat::ui::Window& frame, JournalViewPorts ports)
    : CListViewDlg(IDD_JOURNAL, IDR_JOURNAL_MENU, IDR_JOURNAL_TOOLBAR, frame, std::move(ports)) {
  // The start screen's constructor writes this global too, so the colour is set again whenever the
  // journal is made.
  g_clrViewPanel = 0xF7DFD6;  // RGB(214,223,247)
}

bool CJournalDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(ID_J_AUSGABE_DROPDOWN, IDR_JOURNAL_AUSGABE);
  // The footer is taken over before the list, because SetFooterBar hands footer_ to the list.
  footer_ = ui::SubclassDlgItem(*this, IDC_JOURNAL_SUMME, std::make_unique<CListFooterCtrl>());
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_JOURNAL_LISTE);
  if (list_) {
    list_->SetFooterBar(footer_);
    views::BindColumns(*list_, model_.List(), views::RechnungColumnSamples(), 2);
    list_->SetContextMenu(IDR_JOURNAL_KONTEXT, this);
  }
  // Show only copies what the model holds, so the model has to be filled first.
  model_.Refresh();
  Show();
  return true;
}

// Computes nothing itself: whoever changes the model calls this afterwards. A missing control is
// skipped.
void CJournalDlg::Show() {
  if (plat::ui::Window* title = FindChild(IDC_JOURNAL_TITEL)) {
    title->SetText(model_.Title());
    title->Invalidate();
  }
  if (list_) views::ShowRows(*list_, model_.List());
}

// Returns true when the model has changed and the controls must be filled again. Editing, paying
// and the customer jump take the first selected row, or -1 without a selection, while deleting
// takes all selected rows.
bool CJournalDlg::Run(int id) {
  const std::vector<int> rows = SelectedRows();
  const int row = rows.empty() ? -1 : rows.front();
  switch (id) {
    case ID_J_ZEITRAUM: return model_.Zeitraum(this);
    case ID_J_ALLE: return model_.SetFilter(CJournalModel::kAlle);
    case ID_J_OFFENE: return model_.SetFilter(CJournalModel::kOffene);
    case ID_J_BEZAHLTE: return model_.SetFilter(CJournalModel::kBezahlte);
    case ID_J_BEARBEITEN: return model_.Bearbeiten(row, this);
    case ID_J_LOESCHEN: return model_.Loeschen(rows);
    case ID_J_BEZAHLEN: return model_.Bezahlen(row, this);
    case ID_J_KUNDE: model_.KundeAnzeigen(row); return false;
    default: break;
  }
  // An output only reads the list, so it ends in false and nothing is redrawn.
  if (const auto kind = views::ListOutputOf(id)) model_.Ausgabe(*kind);
  return false;
}

// Must name the same commands as Run. The first test is a range, so the ids from ID_J_ZEITRAUM to
// ID_J_BEZAHLTE have to stay together with no foreign id between them.
bool CJournalDlg::HasViewCommand(int id) {
  return (id >= ID_J_ZEITRAUM && id <= ID_J_BEZAHLTE) || id == ID_J_BEARBEITEN || id == ID_J_LOESCHEN ||
         id == ID_J_BEZAHLEN || id == ID_J_KUNDE || views::ListOutputOf(id);
}

void CJournalDlg::OnViewCommand(int id) {
  // ID_J_KUNDE may replace this view; nothing of it is touched afterwards.
  if (Run(id)) Show();
}

// The three filter commands show a check mark on the one in force, and the row commands need a
// selection. False means that the state was not set here.
bool CJournalDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  switch (id) {
    case ID_J_ALLE: state.checked = model_.Filter() == CJournalModel::kAlle; return true;
    case ID_J_OFFENE: state.checked = model_.Filter() == CJournalModel::kOffene; return true;
    case ID_J_BEZAHLTE: state.checked = model_.Filter() == CJournalModel::kBezahlte; return true;
    case ID_J_BEARBEITEN:
    case ID_J_LOESCHEN:
    case ID_J_BEZAHLEN:
    case ID_J_KUNDE: state.enabled = !SelectedRows().empty(); return true;
    default: return false;
  }
}

bool CJournalDlg::OnViewNotify(plat::ui::Notification& n) {
  // Sorting comes first: the model addresses its rows by list index, so its order has to follow
  // the list's.
  if (FollowHeadingSort(n)) return true;
  using plat::ui::Notify;
  // A negative item is a double click beside the rows. The edit command then works on the first
  // selected row, not on n.item.
  if (n.id == IDC_JOURNAL_LISTE && n.code == Notify::kItemDoubleClick && n.item >= 0) {
    OnViewCommand(ID_J_BEARBEITEN);
    return true;
  }
  if (n.id == IDC_JOURNAL_MONAT && n.code == Notify::kDeltaPos) {
    // A step always refills the model, so Show follows without a test.
    model_.Step(n.delta);
    Show();
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
