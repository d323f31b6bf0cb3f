// The article picker dialog bound to its model.
#include "editor/artikel_auswahl_dlg.h"

#include "dialogs/group_pictures.h"
#include "editor/artikel_auswahl.h"
#include "editor/editor_resources.h"
#include "res/rechnung_module.h"
#include "ui/image_lists.h"
#include "ui/skin.h"

// Shows the model's entries in a picture combo and hands the user's selection back to it. The
// combo's index is copied into the model before OK or a new article is handled, because the model
// decides by its own index and not by the control. The model is held by reference and must outlive
// the dialog.
CArtikelAuswahlDlg::CArtikelAuswahlDlg(CArtikelAuswahl& auswahl, plat::ui::Window* parent)
    : CBgDlg(IDD_ARTIKEL_AUSWAHL, parent, RechnungModule()), auswahl_(auswahl) {}

bool CArtikelAuswahlDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  combo_ = ui::SubclassDlgItem(*this, IDC_AUSWAHL_COMBO, std::make_unique<CImageCombo>());
  if (combo_) combo_->LoadImages(IDB_GRUPPEN_SYMBOLE, 24);
  FillCombo();
  return result;
}

void CArtikelAuswahlDlg::FillCombo() {
  if (!combo_) return;
  combo_->Clear();
  for (const CArtikelAuswahl::Eintrag& e : auswahl_.Eintraege()) combo_->AddItem(e.text, e.symbol, e.nummer);
  combo_->SetSelection(auswahl_.Auswahl());
}

void CArtikelAuswahlDlg::OnOK() {
  if (combo_) auswahl_.SetAuswahl(combo_->Selection());
  if (auswahl_.Bestaetigen()) EndDialog(1);
}

bool CArtikelAuswahlDlg::OnCommand(int id) {
  if (id != IDC_AUSWAHL_NEU) return CBgDlg::OnCommand(id);
  if (combo_) auswahl_.SetAuswahl(combo_->Selection());
  // On true the combo is rebuilt from the model's changed entries and selection; on false it stays
  // as it is.
  if (auswahl_.NeuerArtikel(this)) FillCombo();
  return true;
}

bool CArtikelAuswahlDlg::OnNotify(plat::ui::Notification& n) {
  if (n.code == plat::ui::Notify::kDoubleClicked && n.id == IDC_AUSWAHL_COMBO) {
    OnOK();
    return true;
  }
  return CBgDlg::OnNotify(n);
}
