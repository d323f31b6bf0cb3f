// The address view's widgets: panels, document list with sum row, groups and
// memo bound to the model; commands and their states go to the model.
#include "views/adressen/adress_dlg.h"

#include "data/settings_cache.h"
#include "dialogs/liste/view_list_binding.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/resources.h"
#include "ui/field_ctrl.h"
#include "ui/html_text_ctrl.h"
#include "ui/image_lists.h"
#include "ui/list_footer_ctrl.h"
#include "ui/markup_list_ctrl.h"
#include "ui/skin.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_search_dlgs.h"
#include "views/adressen/adress_strings.h"
#include "views/command_window.h"

namespace {

// Shows one customer and the customer's documents, and passes what the user does on to the model.
// On start the model is started first, then the plain controls are replaced by the program's own
// ones, and labels and values are filled in. After that, commands, clicks and searches change the
// model, and Refresh copies its state back into the controls. The fourteen field rows are numbered
// through both panels: 0 to 6 in the first, 7 to 13 in the second. Controls missing from the
// template stay null and are skipped.
constexpr plat::ui::Color kPanelFrame = 0x524841;  // RGB(65,72,82)
// The bytes stand in the order blue, green, red: F7 is blue 247, DF green 223 and D6 red 214.
constexpr plat::ui::Color kPanelFill = 0xF7DFD6;   // RGB(214,223,247)
CFieldCtrl* Panel(CAdressDlg& dlg, int id) {
  auto* panel = ui::SubclassDlgItem(dlg, id, std::make_unique<CFieldCtrl>());
  if (!panel) return nullptr;
  panel->frame_color = kPanelFrame;
  panel->title_back = kPanelFrame;
  panel->SetBkColor(kPanelFill);
  return panel;
}

// Commands that only print, export or mail a document: they change nothing the
// view shows, so the list keeps its rows and the selected document.
bool OnlyMakesOutput(int id) {
  return id == ID_RECHNUNG_DRUCKEN || id == ID_LIEFERSCHEIN_DRUCKEN || id == ID_NACHNAHME || id == ID_PDF_SPEICHERN ||
         id == ID_PDF_MAIL;
}

}  // namespace

CAdressDlg::CAdressDlg(plat::ui::Window& frame, std::int32_t customer)
    : CBgViewDlg(IDD_ADRESSEN, IDR_ADRESSEN, IDR_ADRESSEN, frame), model_(this) {
  // Happens before OnInitDialog starts the model, so the wanted customer is already known there. A
  // negative number means no particular customer.
  if (customer >= 0) model_.Preselect(customer);
}

bool CAdressDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(ID_AUSGABE_DROPDOWN, IDR_ADRESSEN_DROPDOWN);
  if (plat::ui::Window* b = FindChild(ID_LIEFERUNG)) b->Show(AdminFlag(-1) != 0);
  model_.Start();
  SetUpList();  // the list and sum row are replaced before the panel frames them
  SetUpPanels();
  // Labels go before Refresh, which finds the fields by their label text.
  ShowLabels();
  Refresh();
  return true;
}

void CAdressDlg::OnDestroy() {
  // The model finishes while the dialog and its controls still exist.
  model_.Finish();
  CBgViewDlg::OnDestroy();
}

void CAdressDlg::SetUpPanels() {
  panels_[0] = Panel(*this, IDC_KUNDENDATEN);
  panels_[1] = Panel(*this, IDC_KONTAKT);
  if (panels_[0]) panels_[0]->SetImageList(IDB_GRUPPEN_SYMBOLE, 16);
  CFieldCtrl* documents = Panel(*this, IDC_RECHNUNGEN_PANEL);
  CFieldCtrl* side = Panel(*this, IDC_GRUPPEN_PANEL);
  for (CFieldCtrl* titled : {documents, side})
    if (titled) titled->ParseCaption();
  groups_ = ui::SubclassDlgItem(*this, IDC_GRUPPEN, std::make_unique<CImageListBox>());
  if (groups_) groups_->SetImages(IDB_GRUPPEN_SYMBOLE);
  memo_ = ui::SubclassDlgItem(*this, IDC_MEMO, std::make_unique<CHtmlTextCtrl>());
  if (memo_) memo_->SetBkColor(0xFFFFFF);
  if (side) {
    // Memo and groups were replaced above, so FindChild now gives the new controls and the panel
    // takes in those, not the old ones.
    for (int id : {IDC_GRUPPEN_TITEL, IDC_MEMO, IDC_GRUPPEN})
      if (plat::ui::Window* w = FindChild(id)) side->AddChildWindow(w, id != IDC_GRUPPEN_TITEL);
  }
  if (documents) {
    for (int id : {IDC_RECHNUNG_LISTE, IDC_RECHNUNG_SUMME})
      if (plat::ui::Window* w = FindChild(id)) documents->AddChildWindow(w);
  }
}

void CAdressDlg::SetUpList() {
  footer_ = ui::SubclassDlgItem(*this, IDC_RECHNUNG_SUMME, std::make_unique<CListFooterCtrl>());
  // Owner-drawn, so the cells' colour markup is drawn rather than shown.
  list_ = ui::SubclassDlgItem(*this, IDC_RECHNUNG_LISTE,
                              std::make_unique<CMarkupListCtrl>(plat::ui::kListViewOwnerDraw |
                                                                plat::ui::kListViewShowSelAlways));
  if (!list_) return;
  list_->ApplyReportStyles();
  list_->SetFooterBar(footer_);
  views::BindColumns(*list_, model_.List(),
                     {"00.00.00", "00000/00", "a", "000000.00 EUR", "+00.00 EUR", "000000.00 EUR", "Zahlungserinnerung"},
                     2);
  list_->SetContextMenu(IDR_ADRESSEN_KONTEXT, this);
}

// Sets the captions and links, which change only with the choice of fields; the values are left to
// Refresh. Row 2 of the second panel is model row 1 * 7 + 2 = 9.
void CAdressDlg::ShowLabels() {
  for (int p = 0; p < 2; ++p) {
    if (!panels_[p]) continue;
    panels_[p]->SetText(model_.PanelCaption(p));
    panels_[p]->ParseCaption();
    for (int row = 0; row < 7; ++row) panels_[p]->SetLinkAt(row, model_.RowLink(p * 7 + row));
  }
}

void CAdressDlg::Refresh() {
  for (int p = 0; p < 2; ++p) {
    if (!panels_[p]) continue;
    // Values are cleared first, so a field that is empty for this customer does not keep the
    // previous one's text.
    panels_[p]->ClearValues();
    for (int row = 0; row < 7; ++row) {
      const int r = p * 7 + row;
      // A row without a label has no field to show, and values are addressed by label.
      if (model_.Label(r).empty()) continue;
      panels_[p]->SetValue(model_.Label(r), model_.Value(r));
      if (model_.RowImage(r) >= 0) panels_[p]->SetImage(model_.Label(r), model_.RowImage(r));
    }
    panels_[p]->Invalidate();
  }
  if (groups_) {
    groups_->Clear();
    for (const CAdressViewModel::Gruppe& g : model_.Gruppen()) groups_->InsertItem(-1, g.name, g.picture, g.index);
  }
  if (memo_) memo_->SetText(model_.MemoHtml());
  FillList();
}

void CAdressDlg::FillList() {
  if (list_) views::ShowRows(*list_, model_.List());
}

std::vector<std::int32_t> CAdressDlg::SelectedDocuments() const {
  std::vector<std::int32_t> ids;
  if (!list_) return ids;
  // Starting at -1 finds the first selected row, and a negative result ends the search. The item
  // parameter holds the document's id, so the result does not depend on row positions.
  for (int i = list_->NextSelected(-1); i >= 0; i = list_->NextSelected(i))
    ids.push_back(static_cast<std::int32_t>(list_->ItemParam(i)));
  return ids;
}

// The command is posted, not run, so the edit dialog opens only after the current notification has
// been handled.
void CAdressDlg::PostEdit() { views::PostProgramCommand(ID_ADRESSE_BEARBEITEN); }

bool CAdressDlg::HasViewCommand(int id) {
  return id == ID_SUCHEN || id == ID_FREIES_SUCHEN || id == ID_DATENFELDER || IsAdressViewCommand(id);
}

void CAdressDlg::OnViewCommand(int id) {
  switch (id) {
    case ID_SUCHEN:
    case ID_FREIES_SUCHEN: Search(id); return;
    case ID_DATENFELDER: ConfigureFields(); return;
    default: break;
  }
  // Run comes first in the condition, so the command is carried out in any case; only the refresh
  // depends on its result. A refresh fills the list anew, which is why output commands leave it
  // out.
  if (model_.Run(id, SelectedDocuments()) && !OnlyMakesOutput(id)) Refresh();
}

bool CAdressDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  // These open dialogs of the view itself and need no customer or selection, so their state is
  // left as it is.
  if (id == ID_SUCHEN || id == ID_FREIES_SUCHEN || id == ID_DATENFELDER) return true;
  if (!IsAdressViewCommand(id)) return false;
  state.enabled = model_.IsEnabled(id, SelectedDocuments());
  return true;
}

void CAdressDlg::Search(int id) {
  const std::int32_t found = id == ID_SUCHEN ? CSuchenDlg::Run(this) : CFreiSuchenDlg::Run(this);
  // A negative number means that no customer was chosen; the present one stays.
  if (found < 0) return;
  model_.ShowCustomer(found);
  Refresh();
}

void CAdressDlg::ConfigureFields() {
  // The dialog works on a copy, so cancelling leaves the model's choice untouched.
  std::array<int, CAdressViewModel::kRows> kinds = model_.Kinds();
  if (!CKundenAnsichtDlg::Run(kinds, this)) return;
  model_.SetKinds(kinds);
  ShowLabels();
  Refresh();
}

bool CAdressDlg::OnViewNotify(plat::ui::Notification& n) {
  using plat::ui::Notify;
  if ((n.id == IDC_KUNDENDATEN || n.id == IDC_KONTAKT) && n.code == Notify::kClicked) {
    const CFieldCtrl* panel = panels_[n.id == IDC_KONTAKT ? 1 : 0];
    const int row = panel ? panel->GetClickedField() : -1;
    // A click in field 3 of the second panel becomes row 10, while a click beside the fields stays
    // -1 in both panels and is not shifted by 7. ClickRow decides whether the editor opens.
    if (model_.ClickRow(row < 0 ? -1 : row + (n.id == IDC_KONTAKT ? 7 : 0))) PostEdit();
    return true;
  }
  if (n.id == IDC_MEMO && n.code == Notify::kClicked) {
    // The start page must be set before posting, because the edit command reads it from the model
    // later.
    model_.SetStartPage(3);
    PostEdit();
    return true;
  }
  if (n.id == IDC_GRUPPEN && n.code == Notify::kDoubleClicked) {
    model_.SetStartPage(2);
    PostEdit();
    return true;
  }
  // A double click below the last row has a negative item and must not start an edit. The command
  // itself works on the selection, not on n.item.
  if (n.id == IDC_RECHNUNG_LISTE && n.code == Notify::kItemDoubleClick && n.item >= 0) {
    OnViewCommand(ID_RECHNUNG_AENDERN);
    return true;
  }
  return CBgViewDlg::OnViewNotify(n);
}
