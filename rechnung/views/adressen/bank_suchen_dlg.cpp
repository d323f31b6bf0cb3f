// The bank search with its entry and result states, and the group edit dialog.
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "res/rechnung_module.h"
#include "ui/image_lists.h"
#include "ui/list_ctrl_ex.h"
#include "ui/skin.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_sheet.h"
#include "views/adressen/adress_strings.h"

// Two dialogs over address data. The bank search uses one window for two states held by suche_: an
// entry state with the name and Ort fields, and a result state with the list. ShowState brings the
// controls in line with the current state and has to follow each state change; OnOK searches in
// the first state and accepts a row in the second. The group dialog fills its controls from name_
// and picture_ and writes them back in OnOK.
CBankSuchenDlg::CBankSuchenDlg(plat::ui::Window* parent) : CBgDlg(IDD_BANK_SUCHEN, parent, RechnungModule()) {}

bool CBankSuchenDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* name = Child<plat::ui::Edit>(IDC_BS_NAME)) name->SetLimit(27);
  if (auto* ort = Child<plat::ui::Edit>(IDC_BS_ORT)) ort->SetLimit(39);
  if (auto* list = ui::SubclassListCtrl(*this, IDC_BS_LISTE)) {
    list->SetColumnCount(2);
    list->SetColumn(0, AdressString(2088), plat::ui::ColumnAlign::kLeft, 0);
    list->SetColumn(1, AdressString(2089), plat::ui::ColumnAlign::kLeft, 0);
    const std::vector<std::string> samples{"000000000", "a"};
    list->SetColumnWidthsFromTitles(1, &samples);
  }
  ShowState();
  return result;
}

void CBankSuchenDlg::ShowState() {
  const bool result = suche_.InResult();
  // The windows whose ids lie 100 above the two fields are shown and hidden together with them.
  for (int id : {int{IDC_BS_NAME}, int{IDC_BS_ORT}, IDC_BS_NAME + 100, IDC_BS_ORT + 100})
    if (plat::ui::Window* w = FindChild(id)) w->Show(!result);
  for (int id : {int{IDC_BS_LISTE}, int{IDC_BS_ZURUECK}})
    if (plat::ui::Window* w = FindChild(id)) w->Show(result);
  // One button serves both states, so its caption has to change with what OnOK will do next.
  if (plat::ui::Window* ok = FindChild(plat::kIdOk)) ok->SetText(AdressString(result ? 139 : 140));
  auto* list = Child<CListCtrlEx>(IDC_BS_LISTE);
  if (!result || !list) return;
  list->DeleteAllItems();
  for (std::size_t i = 0; i < suche_.Rows().size(); ++i) {
    // The item carries its index into Rows(), so OnOK finds the right hit whatever position the
    // item has in the list.
    const int item = list->InsertItem(suche_.Rows()[i].blz, static_cast<std::intptr_t>(i));
    list->SetItemText(item, 1, suche_.Rows()[i].name);
  }
  // A single hit is selected at once, so OK can take it without a click on the row.
  if (suche_.Rows().size() == 1) list->SelectOnly(0);
}

void CBankSuchenDlg::OnOK() {
  if (!suche_.InResult()) {
    const plat::ui::Window* name = FindChild(IDC_BS_NAME);
    const plat::ui::Window* ort = FindChild(IDC_BS_ORT);
    // A missing field counts as empty text. When Search returns false, the controls stay as they
    // are.
    if (suche_.Search(name ? name->Text() : "", ort ? ort->Text() : "")) ShowState();
    return;
  }
  const auto* list = Child<CListCtrlEx>(IDC_BS_LISTE);
  const int row = list ? list->NextSelected(-1) : -1;
  // Without a list, row is -1 and the first branch is taken, so list is not dereferenced when
  // null. Accept gets -1 for no selection, and the dialog stays open unless it returns true.
  if (suche_.Accept(row < 0 ? -1 : static_cast<int>(list->ItemParam(row)), choice_)) EndDialog(plat::kIdOk);
}

bool CBankSuchenDlg::OnCommand(int id) {
  if (id != IDC_BS_ZURUECK) return CBgDlg::OnCommand(id);
  suche_.Back();
  ShowState();
  return true;
}

bool CBankSuchenDlg::OnNotify(plat::ui::Notification& n) {
  // A double click acts like OK on the selected row; an item below 0 means that no row was hit.
  if (n.id == IDC_BS_LISTE && n.code == plat::ui::Notify::kItemDoubleClick && n.item >= 0) {
    OnOK();
    return true;
  }
  return CBgDlg::OnNotify(n);
}

CGruppenEditDlg::CGruppenEditDlg(std::string& name, int& picture, plat::ui::Window* parent)
    : CBgDlg(IDD_GRUPPE_AENDERN, parent, RechnungModule()), name_(name), picture_(picture) {}

bool CGruppenEditDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* edit = Child<plat::ui::Edit>(IDC_GE_NAME)) {
    edit->SetLimit(39);
    edit->SetText(name_);
  }
  auto* combo = ui::SubclassDlgItem(*this, IDC_GE_SYMBOL, std::make_unique<CImageCombo>());
  if (!combo) return result;
  combo->LoadImages(IDB_GRUPPEN_SYMBOLE, 24);
  combo->AddItem(AdressString(133), -1, -1);
  for (int i = 0; i < 128; ++i) combo->AddItem(AdressString(132) + " " + std::to_string(i + 1), i, i);
  // Entry 0 stands for no picture, so picture 0 selects entry 1 and picture 127 entry 128; -1 or
  // 128 falls back to entry 0.
  combo->SetSelection(picture_ >= 0 && picture_ < 128 ? picture_ + 1 : 0);
  return result;
}

void CGruppenEditDlg::OnOK() {
  if (const plat::ui::Window* edit = FindChild(IDC_GE_NAME)) name_ = edit->Text();
  const auto* combo = Child<CImageCombo>(IDC_GE_SYMBOL);
  const int sel = combo ? combo->Selection() : -1;
  // The value stored with the entry is the picture number: entry 5 gives 4. Entry 0, no selection
  // and a missing combo all give -1.
  picture_ = sel > 0 ? combo->GetItemValue(sel) : -1;
  EndDialog(plat::kIdOk);
}
