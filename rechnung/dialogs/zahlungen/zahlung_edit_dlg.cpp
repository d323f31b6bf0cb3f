// The payment dialog: date, note, kind and amount, the open amount when paying.
#include "dialogs/zahlungen/zahlung_edit_dlg.h"

#include <memory>

#include "core/money.h"
#include "data/zahlart.h"
#include "dialogs/group_pictures.h"
#include "dialogs/zahlungen/zahlung_edit_model.h"
#include "platform/ui/controls.h"
#include "res/rechnung_module.h"
#include "ui/image_lists.h"
#include "ui/skin.h"
#include "ui/value_exchange.h"

// Moves a payment between the model's werte and the controls, and leaves the decision on the
// amount to the model. Initialisation fills the kind list and then the fields. OK reads the
// fields, asks the model, and either closes with 1 or shows the model's values again.
CZahlungEditDlg::CZahlungEditDlg(CZahlungEditModel& model, plat::ui::Window* parent)
    : CBgDlg(IDD_ZAHLUNG_EDIT, parent, RechnungModule()), model_(model) {}

bool CZahlungEditDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* kinds = ui::SubclassDlgItem(*this, IDC_ZE_ZAHLART, std::make_unique<CImageCombo>())) {
    kinds->LoadImages(IDB_GRUPPEN_SYMBOLE, 24);
    for (int k = 0; k < kZahlartCount; ++k) kinds->AddItem(GetZahlartText(k), GetZahlartImage(k), k);
  }
  for (int id : {IDC_ZE_OFFEN, IDC_ZE_OFFEN_LABEL})
    if (plat::ui::Window* w = FindChild(id)) w->Show(!model_.EditMode());
  if (plat::ui::Window* w = FindChild(IDC_ZE_OFFEN)) w->SetText(model_.OffenText());
  // The kinds must be in the combo before this, because the exchange selects by position.
  UpdateData(false);
  return result;
}

void CZahlungEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  CKundenZahlung& z = model_.werte;
  DDX_DateText(dx, IDC_ZE_DATUM, z.Date);
  std::string notiz = z.GetName();
  dx.Text(IDC_ZE_NOTIZ, notiz);
  int kind = z.Zahlart;
  dx.ComboIndex(IDC_ZE_ZAHLART, kind);
  DDX_Amount(dx, IDC_ZE_BETRAG, z.Betrag, CurrencySuffix());
  // When only showing, the locals for note and kind have served their purpose and nothing is
  // written back.
  if (!dx.Saving()) return;
  z.SetName(notiz);
  // Without a selection the index is negative and the former kind stays.
  if (kind >= 0) z.Zahlart = kind;
}

void CZahlungEditDlg::OnOK() {
  if (!UpdateData(true)) return;
  const CZahlungEditModel::Ergebnis e = model_.Bestaetigen();
  if (e == CZahlungEditModel::kSchliessen) {
    EndDialog(1);
    return;
  }
  // The model may have lowered the amount to the open amount, so the fields are refilled before
  // the amount gets the focus. A negative amount also ends up here, and is shown again as it was.
  UpdateData(false);
  if (plat::ui::Window* betrag = FindChild(IDC_ZE_BETRAG)) betrag->SetFocus();
}
