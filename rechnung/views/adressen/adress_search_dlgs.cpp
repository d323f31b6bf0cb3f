// The customer search, the free search with its result list and the panel
// configuration of the address view.
#include "views/adressen/adress_search_dlgs.h"

#include "data/adresse.h"
#include "data/settings_keys.h"
#include "data/settings_rechnung.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "res/rechnung_module.h"
#include "views/adressen/adress_ports.h"
#include "views/adressen/adress_strings.h"

// Lets the user find a customer or choose the fields shown for one. The search dialogs fill their
// lists with names and keep the customer number as item data; OnOK reads it back, and the static
// Run calls return it, or -1 after a cancel. The free search passes its term to FreieSuche, hands
// the hits to a second dialog and takes over the number chosen there. The field configuration
// moves its values between an array and the combos through DoDataExchange.
CSuchenDlg::CSuchenDlg(plat::ui::Window* parent) : CBgDlg(IDD_SUCHEN, parent, RechnungModule()) {}

std::int32_t CSuchenDlg::Run(plat::ui::Window* parent) {
  CSuchenDlg dlg(parent);
  return dlg.DoModal() == plat::kIdOk ? dlg.Found() : -1;
}

bool CSuchenDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* combo = Child<plat::ui::ComboBox>(IDC_SUCHEN_LISTE)) {
    // The combo is sorted, so a new name may land anywhere; the number must go to the position
    // AddItem returns, not to a running count.
    for (const KundenTreffer& k : KundenNamen()) combo->SetItemData(combo->AddItem(k.text), k.nummer);
  }
  return result;
}

// A chosen name gives its customer; a typed text is searched as number or name.
void CSuchenDlg::OnOK() {
  auto* combo = Child<plat::ui::ComboBox>(IDC_SUCHEN_LISTE);
  if (!combo) return;
  const int sel = combo->Selection();
  found_ = sel >= 0 ? static_cast<std::int32_t>(combo->ItemData(sel)) : FindKundeByText(combo->Text());
  // Only a negative value means no customer, so number 0 would count as found. The dialog stays
  // open for another try.
  if (found_ < 0) {
    AdressMessage(AdressString(144), plat::kMbOk);
    combo->SetFocus();
    return;
  }
  EndDialog(plat::kIdOk);
}

CSuchenAuswahlDlg::CSuchenAuswahlDlg(std::vector<KundenTreffer> hits, plat::ui::Window* parent)
    : CBgDlg(IDD_SUCHEN_AUSWAHL, parent, RechnungModule()), hits_(std::move(hits)) {}

bool CSuchenAuswahlDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* list = Child<plat::ui::ListBox>(IDC_SUCHEN_LISTE)) {
    for (const KundenTreffer& k : hits_) list->SetItemData(list->AddItem(k.text), k.nummer);
    // The first entry of the sorted list is preselected, so Enter accepts it at once.
    list->SetSelection(0);
  }
  return result;
}

void CSuchenAuswahlDlg::OnOK() {
  auto* list = Child<plat::ui::ListBox>(IDC_SUCHEN_LISTE);
  // A missing list and a list without selection both give -1, and the dialog then stays open.
  const int sel = list ? list->Selection() : -1;
  if (sel < 0) return;
  chosen_ = static_cast<std::int32_t>(list->ItemData(sel));
  EndDialog(plat::kIdOk);
}

bool CSuchenAuswahlDlg::OnNotify(plat::ui::Notification& n) {
  if (n.id == IDC_SUCHEN_LISTE && n.code == plat::ui::Notify::kDoubleClicked) {
    OnOK();
    return true;
  }
  return CBgDlg::OnNotify(n);
}

CFreiSuchenDlg::CFreiSuchenDlg(plat::ui::Window* parent)
    : CBgDlg(IDD_FREI_SUCHEN, parent, RechnungModule()), term_(CRechnungSettings().Get(settings::kFreisuchen)) {}

std::int32_t CFreiSuchenDlg::Run(plat::ui::Window* parent) {
  CFreiSuchenDlg dlg(parent);
  return dlg.DoModal() == plat::kIdOk ? dlg.Found() : -1;
}

bool CFreiSuchenDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  // Shows the term the constructor read from the settings.
  UpdateData(false);
  return result;
}

void CFreiSuchenDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_FREI_BEGRIFF, term_); }

// The result list opens on the term; no hit (message 204) or cancel there
// returns to the term.
void CFreiSuchenDlg::OnOK() {
  if (!UpdateData(true)) return;
  // Stored before the search, so a term without hits is remembered as well.
  CRechnungSettings().Set(settings::kFreisuchen, term_);
  std::vector<KundenTreffer> hits = FreieSuche(term_);
  if (hits.empty()) {
    AdressMessage(AdressString(204), plat::kMbOk | plat::kMbIconInformation);
  } else {
    CSuchenAuswahlDlg list(std::move(hits), this);
    if (list.DoModal() == plat::kIdOk && list.Chosen() >= 0) {
      found_ = list.Chosen();
      EndDialog(plat::kIdOk);
      return;
    }
  }
  if (plat::ui::Window* edit = FindChild(IDC_FREI_BEGRIFF)) edit->SetFocus();
}

CKundenAnsichtDlg::CKundenAnsichtDlg(std::array<int, CAdressViewModel::kRows>& kinds, plat::ui::Window* parent)
    : CBgDlg(IDD_KUNDENANSICHT, parent, RechnungModule()), kinds_(kinds) {}

// The dialog writes straight into the array it is given, so it gets a copy; after a cancel the
// caller's array is unchanged.
int CKundenAnsichtDlg::Run(std::array<int, CAdressViewModel::kRows>& kinds, plat::ui::Window* parent) {
  std::array<int, CAdressViewModel::kRows> edited = kinds;
  CKundenAnsichtDlg dlg(edited, parent);
  if (dlg.DoModal() != plat::kIdOk) return 0;
  kinds = edited;
  return 1;
}

bool CKundenAnsichtDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  for (int i = 0; i < CAdressViewModel::kRows; ++i) {
    auto* combo = Child<plat::ui::ComboBox>(IDC_ANSICHT_ERSTES + i);
    if (!combo) continue;
    // Entries are added in the order of the kinds, so an entry's position is the kind itself.
    // Sorting the combo would break this.
    for (int kind = 0; kind < CAdresse::kFeldKinds; ++kind) combo->AddItem(CAdressViewModel::KindLabel(kind));
  }
  UpdateData(false);
  return result;
}

void CKundenAnsichtDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  for (int i = 0; i < CAdressViewModel::kRows; ++i) {
    int kind = kinds_[static_cast<std::size_t>(i)];
    dx.ComboIndex(IDC_ANSICHT_ERSTES + i, kind);
    // A combo without a selection gives a negative index; the earlier kind is then kept.
    if (kind >= 0) kinds_[static_cast<std::size_t>(i)] = kind;
  }
}
