// The article line dialog's values and its gross-entry command.
#include "editor/rechnung_item_model.h"

#include "core/money.h"
#include "data/settings_cache.h"
#include "editor/brutto_eingabe_dlg.h"
#include "res/editor_strings.h"
#include "res/strings_einstellungen.h"

CRechnungItemModel::CRechnungItemModel() {
  werte_.bruttopreise = IsBruttopreise(0);
  // The rates are stored at class - 1, as class 0 has none.
  werte_.saetze[0] = GetMwstSatz(1, 0);
  werte_.saetze[1] = GetMwstSatz(2, 0);
}

std::string CRechnungItemModel::BruttoButtonText() const {
  // The button offers the opposite of the current mode: net entry when prices are gross.
  return werte_.bruttopreise ? EditorString(IDS_NETTO_EINGABE_BUTTON) : "Brutto-Eingabe";
}

std::vector<std::string> CRechnungItemModel::MwstTexts() const {
  // The order must stay that of the classes 0, 1 and 2, since the combo index is used as the
  // class.
  return {EinstellungString(IDS_KEINE_MWST), FormatCentsWith(werte_.saetze[0], "%"),
          FormatCentsWith(werte_.saetze[1], "%")};
}

std::int32_t CRechnungItemModel::Satz(int mwst_class) const {
  if (mwst_class == 0) return 0;
  // Every class other than 0 and 1 takes the second rate.
  return mwst_class == 1 ? werte_.saetze[0] : werte_.saetze[1];
}

bool CRechnungItemModel::BruttoEingabe(plat::ui::Window* parent) {
  return CBruttoEingabeDlg::Run(Satz(werte_.mwst), werte_.preis, parent, werte_.bruttopreise) == 1;
}
