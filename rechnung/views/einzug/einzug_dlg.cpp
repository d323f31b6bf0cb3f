// The direct-debit view's widgets: both lists with their sum rows, the title
// and the stepper bound to the model; commands and their states go to it.
#include "views/einzug/einzug_dlg.h"

#include "dialogs/liste/view_list_binding.h"
#include "platform/ui/controls.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "views/einzug/einzug_ids.h"
#include "views/view_theme.h"

namespace {

// Binds the two report lists, the title and the month stepper to the model. A command runs from
// OnViewCommand through Run to the model, and Show copies title, rows and sums back into the
// controls when the result is true. The selection is read from the lists anew for each command and
// each state query. Sorting happens in the list first, and OnViewNotify then passes the new order
// to the model.
CMarkupListCtrl* BindList(CBgViewDlg& view, int list_id, int footer_id, int menu, const views::ViewList& model,
                          const std::vector<std::string>& samples, int stretch) {
  CListFooterCtrl* footer = ui::SubclassDlgItem(view, footer_id, std::make_unique<CListFooterCtrl>());
  CMarkupListCtrl* list = ui::SubclassListCtrl<CMarkupListCtrl>(view, list_id);
  if (!list) return nullptr;
  // The footer is subclassed first because the list is given its pointer here.
  list->SetFooterBar(footer);
  views::BindColumns(*list, model, samples, stretch);
  list->SetContextMenu(menu, &view);
  return list;
}

bool IsDocumentCommand(int id) {
  return id == ID_EZ_EINZIEHEN || id == ID_EZ_BEARBEITEN || id == ID_EZ_LOESCHEN || id == ID_EZ_BEZAHLEN ||
         id == ID_EZ_KUNDE;
}

bool IsOrderCommand(int id) {
  return id == ID_EZ_LS_AENDERN || id == ID_EZ_LS_LOESCHEN || id == ID_EZ_DTAUS || id == ID_EZ_ONLINE;
}

}  // namespace

CEinzugDlg::CEinzugDlg(plat::ui::Window& frame, EinzugViewPorts ports)
    : CBgViewDlg(IDD_EINZUG, IDR_EINZUG, IDR_EINZUG, frame), model_(std::move(ports)) {
  g_clrViewPanel = 0xF7DFD6;  // RGB(214,223,247)
}

bool CEinzugDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  rechnungen_ = BindList(*this, IDC_EZ_RECHNUNGEN, IDC_EZ_RECHNUNGEN_SUMME, IDR_EINZUG_RECHNUNGEN, model_.Rechnungen(),
                         views::RechnungColumnSamples(), 2);
  lastschriften_ = BindList(*this, IDC_EZ_LASTSCHRIFTEN, IDC_EZ_LASTSCHRIFTEN_SUMME, IDR_EINZUG_LASTSCHRIFTEN,
                            model_.Lastschriften(),
                            {"Vorname Langer Nachname", "a", "XXXXXXXXXXXXX", "XXXXXXXXXXX", "000000.00 EURXX"}, 1);
  // Refresh fills only the model; Show then needs the columns bound above to put the rows in.
  model_.Refresh();
  Show();
  return true;
}

void CEinzugDlg::Show() {
  if (plat::ui::Window* title = FindChild(IDC_EZ_TITEL)) {
    title->SetText(model_.Title());
    title->Invalidate();
  }
  if (rechnungen_) views::ShowRows(*rechnungen_, model_.Rechnungen());
  if (lastschriften_) views::ShowRows(*lastschriften_, model_.Lastschriften());
}

// A missing list gives an empty selection, so OnViewUpdate disables the commands that need one.
std::vector<int> CEinzugDlg::SelectedRechnungen() const {
  return rechnungen_ ? views::SelectedRows(*rechnungen_, model_.Rechnungen()) : std::vector<int>{};
}

std::vector<int> CEinzugDlg::SelectedLastschriften() const {
  return lastschriften_ ? views::SelectedRows(*lastschriften_, model_.Lastschriften()) : std::vector<int>{};
}

bool CEinzugDlg::Run(int id) {
  const std::vector<int> docs = SelectedRechnungen();
  const std::vector<int> orders = SelectedLastschriften();
  // Commands on a single document take the first selected row; -1 stands for no selection.
  const int doc = docs.empty() ? -1 : docs.front();
  switch (id) {
    case ID_EZ_EINZIEHEN: return model_.Einziehen(doc, this);
    case ID_EZ_BEARBEITEN: return model_.Bearbeiten(doc, this);
    case ID_EZ_LOESCHEN: return model_.Loeschen(docs);
    case ID_EZ_BEZAHLEN: return model_.Bezahlen(doc, this);
    // The false keeps OnViewCommand from calling Show on a view that may be gone by now.
    case ID_EZ_KUNDE: model_.KundeAnzeigen(doc); return false;
    case ID_EZ_LS_AENDERN: return model_.LastschriftAendern(orders.empty() ? -1 : orders.front(), this);
    case ID_EZ_LS_LOESCHEN: return model_.LastschriftenLoeschen(orders);
    case ID_EZ_DTAUS: return model_.DtausDatei();
    case ID_EZ_ONLINE: return model_.OnlineEinziehen(this);
    default: return false;
  }
}

bool CEinzugDlg::HasViewCommand(int id) { return IsDocumentCommand(id) || IsOrderCommand(id); }

void CEinzugDlg::OnViewCommand(int id) {
  // ID_EZ_KUNDE may replace this view; nothing of it is touched afterwards.
  if (Run(id)) Show();
}

// Answers for the same ids as HasViewCommand; a new command has to be entered in both. False means
// the id is not handled here.
bool CEinzugDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  if (IsDocumentCommand(id)) {
    state.enabled = !SelectedRechnungen().empty();
    return true;
  }
  if (id == ID_EZ_LS_AENDERN || id == ID_EZ_LS_LOESCHEN) {
    state.enabled = !SelectedLastschriften().empty();
    return true;
  }
  if (id == ID_EZ_DTAUS || id == ID_EZ_ONLINE) {
    // Neither command takes a selection, so one pending order in the list is enough.
    state.enabled = !model_.Lastschriften().rows.empty();
    return true;
  }
  return false;
}

bool CEinzugDlg::OnViewNotify(plat::ui::Notification& n) {
  using plat::ui::Notify;
  // The list has its new order already; the model's rows follow it so that both stay in step.
  if (const auto order = views::HeadingSortOrder(n, rechnungen_)) {
    model_.FollowRechnungenOrder(*order);
    return true;
  }
  if (const auto order = views::HeadingSortOrder(n, lastschriften_)) {
    model_.FollowLastschriftenOrder(*order);
    return true;
  }
  // A double click beside the rows has a negative item and goes on to the base. The command
  // started here works on the selection, not on n.item.
  if (n.code == Notify::kItemDoubleClick && n.item >= 0 && (n.id == IDC_EZ_RECHNUNGEN || n.id == IDC_EZ_LASTSCHRIFTEN)) {
    OnViewCommand(n.id == IDC_EZ_RECHNUNGEN ? ID_EZ_BEARBEITEN : ID_EZ_LS_AENDERN);
    return true;
  }
  if (n.id == IDC_EZ_MONAT && n.code == Notify::kDeltaPos) {
    model_.Step(n.delta);
    // The title names the period, so it has to change along with the rows.
    Show();
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
