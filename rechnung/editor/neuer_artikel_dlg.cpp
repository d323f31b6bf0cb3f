// The plain article dialog of the article picker.
#include "editor/neuer_artikel_dlg.h"

#include "core/money.h"
#include "data/artikel.h"
#include "data/settings_cache.h"
#include "data/text_liste_fill.h"
#include "platform/codec.h"
#include "platform/ui/controls.h"
#include "res/editor_resources.h"
#include "res/editor_strings.h"
#include "res/rechnung_module.h"
#include "ui/value_exchange.h"

namespace {

// Lets the user enter the basic data of a new article straight into the caller's object. This
// adapter lets the shared VAT filler write into a plain combo box, dropping the two numbers that
// come with an entry. The combo is filled before the first exchange, because the VAT class is
// shown by selecting an index.
class ComboFill : public IListFill {
 public:
  explicit ComboFill(plat::ui::ComboBox& combo) : combo_(combo) {}
  void Clear() override { combo_.Clear(); }
  void AddItem(const std::string& text, int, int) override { combo_.AddItem(text); }
  void InsertItem(int index, const std::string& text) override { combo_.InsertItem(index, text); }

 private:
  plat::ui::ComboBox& combo_;
};

}  // namespace

int EditNeuerArtikel(CArtikel& artikel, plat::ui::Window* parent) {
  CNeuerArtikelDlg dlg(artikel, parent);
  return dlg.DoModal() == 1 ? 1 : 0;
}

CNeuerArtikelDlg::CNeuerArtikelDlg(CArtikel& artikel, plat::ui::Window* parent)
    : CBgDlg(IDD_NEUER_ARTIKEL, parent, RechnungModule()), artikel_(artikel) {}

bool CNeuerArtikelDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  if (auto* mwst = Child<plat::ui::ComboBox>(IDC_ITEM_MWST)) {
    ComboFill fill(*mwst);
    FillMwstCombo(fill);
  }
  UpdateData(false);
  return result;
}

void CNeuerArtikelDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  std::string name = artikel_.GetName();
  // Number, price and stock are exchanged directly with the article, so after a result of 0 the
  // object may already hold part of the input and should not be used.
  dx.Text(IDC_ITEM_ARTNR, artikel_.Artikelnummer);
  dx.Text(IDC_ITEM_NAME, name);
  DDX_Cents(dx, IDC_ITEM_PREIS, artikel_.Preis[0], CurrencySuffix());
  int mwst = artikel_.Mwst;
  dx.ComboIndex(IDC_ITEM_MWST, mwst);
  DDX_Cents(dx, IDC_ITEM_LAGER, artikel_.Lager, EditorString(IDS_STUECK));
  if (!dx.Saving()) return;
  artikel_.Artikelnummer = plat::CutChars(artikel_.Artikelnummer, CArtikel::kArtikelnummerSize - 1);
  artikel_.SetName(name);
  // Without a selection the index is negative, and the article keeps its VAT class.
  artikel_.Mwst = mwst < 0 ? artikel_.Mwst : mwst;
}
