// The article sheet's values, labels and gross-price entry.
#include "views/artikel/artikel_sheet_model.h"

#include "data/settings_cache.h"
#include "editor/brutto_eingabe.h"
#include "editor/editor_ports.h"
#include "platform/codec.h"

// Holds the sheet's working copy until Apply writes it back. The symbol is kept as a combo index,
// so symbol -1 becomes 0 and 4 becomes 5, and Apply subtracts the 1 again. The price mode is read
// once here, so labels and gross entry agree while the sheet is open.
CArtikelSheetModel::CArtikelSheetModel(const CArtikel& artikel)
    : symbol_index(artikel.Symbol < 0 ? 0 : artikel.Symbol + 1), werte_(artikel), brutto_(IsBruttopreise(0) != 0) {}

std::string CArtikelSheetModel::PreisLabel() const { return brutto_ ? "Preis (brutto):" : "Preis (Netto):"; }
std::string CArtikelSheetModel::MwstLabel() const { return brutto_ ? "inkl. MwSt.:" : "zuzüglich MwSt.:"; }
std::string CArtikelSheetModel::BruttoButton() const { return brutto_ ? "Netto-Eingabe" : "Brutto-Eingabe"; }

bool CArtikelSheetModel::BruttoEingabe(int n, plat::ui::Window* parent) {
  if (n < 0 || n > 2) return false;
  CBruttoEingabe eingabe(GetMwstSatz(werte_.Mwst, 0), werte_.Preis[n], brutto_ ? 1 : 0);
  // Any result other than 1 leaves the price as it was.
  if (GetEditorPorts().brutto_eingabe(eingabe, parent) != 1) return false;
  werte_.Preis[n] = eingabe.Result();
  return true;
}

// Copies field by field; fields not named here keep the article's own values, so a newly editable
// field has to be added.
void CArtikelSheetModel::Apply(CArtikel& a) const {
  a.Artikelnummer = plat::CutChars(werte_.Artikelnummer, CArtikel::kArtikelnummerSize - 1);
  a.SetName(werte_.GetName());
  a.Mwst = werte_.Mwst;
  a.Symbol = symbol_index - 1;
  a.Nachfragen = werte_.Nachfragen;
  a.Lager = werte_.Lager;
  for (int n = 0; n < 3; ++n) a.Preis[n] = werte_.Preis[n];
  // Starts at 1 because group and check box belong to the special prices, not to the base price.
  for (int n = 1; n < 3; ++n) {
    a.PreisGruppe[n] = werte_.PreisGruppe[n];
    a.PreisVerwenden[n] = werte_.PreisVerwenden[n];
  }
}
