// The article sheet's two pages over the sheet's model.
#include "views/artikel/artikel_sheet.h"

#include <cstdio>
#include <memory>

#include "core/money.h"
#include "data/settings_cache.h"
#include "data/text_liste.h"
#include "data/text_liste_fill.h"
#include "dialogs/group_pictures.h"
#include "platform/ui/controls.h"
#include "res/editor_strings.h"
#include "res/rechnung_module.h"
#include "ui/bg_sheet.h"
#include "ui/image_lists.h"
#include "ui/skin.h"
#include "ui/value_exchange.h"
#include "views/artikel/artikel_sheet_model.h"

namespace {

// Runs the article sheet on a working copy. EditArtikelProperties creates one model, gives it to
// both pages and copies it into the caller's article only after OK. The pages share the model's
// article, so the gross entry on either page uses the same VAT class. UpdateData(true) brings the
// controls into the model and UpdateData(false) shows the model again; steps that work on the
// model in between rely on that order.
enum : int {
  IDS_ARTIKEL = 146,
  IDD_ARTIKEL_NAME = 145,
  IDD_ARTIKEL_PREIS = 210,
  IDC_AN_SYMBOL = 1035,
  IDC_AN_NUMMER = 1060,
  IDC_AN_NAME = 1008,
  IDC_AN_PREIS = 1009,
  IDC_AN_BRUTTO = 1170,
  IDC_AN_MWST = 1090,
  IDC_AN_NACHFRAGEN = 1010,
  IDC_AN_LAGER = 1011,
  IDC_AN_MWST_LABEL = 1226,
  IDC_AN_PREIS_LABEL = 1227,
  IDC_AP_PREIS1 = 1269,
  IDC_AP_GRUPPE1 = 1270,
  IDC_AP_GRUPPE2 = 1271,
  IDC_AP_PREIS2 = 1272,
  IDC_AP_BRUTTO1 = 1274,
  IDC_AP_BRUTTO2 = 1275,
  IDC_AP_CHECK2 = 1277,
  IDC_AP_CHECK1 = 1278,
  IDC_AP_LABEL1 = 1279,
  IDC_AP_LABEL2 = 1280,
};

// Lets fill routines written for IListFill work on a plain combo box, which takes only the text;
// the two numbers of AddItem are dropped. It holds a reference, so the combo has to outlive it.
class ComboFill : public IListFill {
 public:
  explicit ComboFill(plat::ui::ComboBox& combo) : combo_(combo) {}
  void Clear() override { combo_.Clear(); }
  void AddItem(const std::string& text, int, int) override { combo_.AddItem(text); }
  void InsertItem(int index, const std::string& text) override { combo_.InsertItem(index, text); }

 private:
  plat::ui::ComboBox& combo_;
};

void SetTextOf(plat::ui::Window& page, int id, const std::string& text) {
  if (plat::ui::Window* w = page.FindChild(id)) w->SetText(text);
}

// Reading and writing back shows the values as the model holds them. If the read fails, nothing is
// written back and the typed text stays. The result is true either way, so a handler can return it
// as handled.
bool Reshow(plat::ui::PropertyPage& page) {
  if (page.UpdateData(true)) page.UpdateData(false);
  return true;
}

}  // namespace

bool EditArtikelProperties(CArtikel& artikel, plat::ui::Window* parent) {
  // Declared ahead of the pages because they keep a reference to it; destruction runs in reverse,
  // so the model goes last.
  CArtikelSheetModel model(artikel);
  CArtikelNamePage name(model);  // the pages outlive the sheet's window
  CArtikelPreisPage preis(model);
  CBgPropertySheet sheet(IDS_ARTIKEL, parent, 0, RechnungModule());
  sheet.AddPage(&name);
  sheet.AddPage(&preis);
  if (sheet.DoModal() != 1) return false;
  model.Apply(artikel);
  return true;
}

CArtikelNamePage::CArtikelNamePage(CArtikelSheetModel& model)
    : CBgPropertyPage(IDD_ARTIKEL_NAME, RechnungModule()), model_(model) {}

bool CArtikelNamePage::OnInitDialog() {
  // The combos are filled before the base class runs, so that an index set by DoDataExchange finds
  // its entry already there.
  if (auto* symbol = ui::SubclassDlgItem(*this, IDC_AN_SYMBOL, std::make_unique<CImageCombo>())) {
    symbol->LoadImages(IDB_GRUPPEN_SYMBOLE, 24);
    symbol->AddItem("Kein Symbol", -1, -1);
    // Symbol i lies at entry i + 1 behind "Kein Symbol", which matches symbol_index: symbol 4 is
    // entry 5.
    for (int i = 0; i < 128; ++i) symbol->AddItem("Symbol " + std::to_string(i + 1), i, i);
  }
  if (auto* mwst = Child<plat::ui::ComboBox>(IDC_AN_MWST)) {
    ComboFill fill(*mwst);
    FillMwstCombo(fill);
  }
  SetTextOf(*this, IDC_AN_PREIS_LABEL, "<text>" + model_.PreisLabel());
  SetTextOf(*this, IDC_AN_MWST_LABEL, "<text>" + model_.MwstLabel());
  SetTextOf(*this, IDC_AN_BRUTTO, model_.BruttoButton());
  return CBgPropertyPage::OnInitDialog();
}

void CArtikelNamePage::DoDataExchange(plat::ui::DataExchange& dx) {
  CArtikel& a = model_.Werte();
  dx.ComboIndex(IDC_AN_SYMBOL, model_.symbol_index);
  // No selection becomes entry 0, "Kein Symbol". Left at -1, it would turn into symbol -2 in
  // Apply.
  if (model_.symbol_index < 0) model_.symbol_index = 0;
  dx.Text(IDC_AN_NUMMER, a.Artikelnummer);
  // The name is reached through a getter and setter, so it passes through a local and is stored
  // only while saving.
  std::string name = a.GetName();
  dx.Text(IDC_AN_NAME, name);
  if (dx.Saving()) a.SetName(name);
  DDX_Amount(dx, IDC_AN_PREIS, a.Preis[0], CurrencySuffix());
  int mwst = a.Mwst;
  dx.ComboIndex(IDC_AN_MWST, mwst);
  // A negative index means no selection; the article then keeps its previous VAT class.
  if (mwst >= 0) a.Mwst = mwst;
  dx.Check(IDC_AN_NACHFRAGEN, a.Nachfragen);
  DDX_Amount(dx, IDC_AN_LAGER, a.Lager, EditorString(IDS_STUECK));
}

bool CArtikelNamePage::OnCommand(int id) {
  if (id != IDC_AN_BRUTTO) return CBgPropertyPage::OnCommand(id);
  // The read comes first so that the gross entry starts from the price and VAT class now on the
  // page. If the read fails, the entry does not open, and the page is shown again only if the
  // price was replaced.
  if (UpdateData(true) && model_.BruttoEingabe(0, this)) UpdateData(false);
  return true;
}

bool CArtikelNamePage::OnNotify(plat::ui::Notification& n) {
  // Leaving the price or stock field rewrites it from the model. Once Cancel is pressed, this
  // handler no longer reads the page.
  if (n.code == plat::ui::Notify::kEditLeft && !CancelPressed() && (n.id == IDC_AN_PREIS || n.id == IDC_AN_LAGER))
    return Reshow(*this);
  return CBgPropertyPage::OnNotify(n);
}

CArtikelPreisPage::CArtikelPreisPage(CArtikelSheetModel& model)
    : CBgPropertyPage(IDD_ARTIKEL_PREIS, RechnungModule()), model_(model) {}

bool CArtikelPreisPage::OnInitDialog() {
  CGruppenListe gruppen;
  gruppen.Load();
  for (int id : {IDC_AP_GRUPPE1, IDC_AP_GRUPPE2})
    if (auto* combo = Child<plat::ui::ComboBox>(id)) {
      ComboFill fill(*combo);
      gruppen.FillCombo(fill, 1);
    }
  for (int id : {IDC_AP_LABEL1, IDC_AP_LABEL2}) SetTextOf(*this, id, "<text>" + model_.PreisLabel());
  for (int id : {IDC_AP_BRUTTO1, IDC_AP_BRUTTO2}) SetTextOf(*this, id, model_.BruttoButton());
  const bool result = CBgPropertyPage::OnInitDialog();
  // The model decides which controls are enabled, so this also sets the state the sheet opens
  // with.
  UpdateEnabling();
  return result;
}

void CArtikelPreisPage::DoDataExchange(plat::ui::DataExchange& dx) {
  CArtikel& a = model_.Werte();
  // Entry 0 is a filler that lets n match the article's own index, where 0 is the base price
  // edited on the other page.
  const int checks[] = {0, IDC_AP_CHECK1, IDC_AP_CHECK2}, groups[] = {0, IDC_AP_GRUPPE1, IDC_AP_GRUPPE2},
            prices[] = {0, IDC_AP_PREIS1, IDC_AP_PREIS2};
  for (int n = 1; n <= 2; ++n) {
    dx.Check(checks[n], a.PreisVerwenden[n]);
    int group = a.PreisGruppe[n];
    dx.ComboIndex(groups[n], group);
    if (group >= 0) a.PreisGruppe[n] = group;
    DDX_Amount(dx, prices[n], a.Preis[n], CurrencySuffix());
  }
}

// Reads the model, not the check boxes, so a changed box has to be read into the model before this
// call.
void CArtikelPreisPage::UpdateEnabling() {
  const int ids[2][3] = {{IDC_AP_GRUPPE1, IDC_AP_PREIS1, IDC_AP_BRUTTO1}, {IDC_AP_GRUPPE2, IDC_AP_PREIS2, IDC_AP_BRUTTO2}};
  for (int n = 1; n <= 2; ++n)
    for (int id : ids[n - 1])
      if (plat::ui::Window* w = FindChild(id)) w->Enable(model_.SonderpreisAktiv(n));
}

bool CArtikelPreisPage::OnCommand(int id) {
  // 0 stands for neither button here; the base price has its gross button on the name page.
  const int n = id == IDC_AP_BRUTTO1 ? 1 : id == IDC_AP_BRUTTO2 ? 2 : 0;
  if (n == 0) return CBgPropertyPage::OnCommand(id);
  if (UpdateData(true) && model_.BruttoEingabe(n, this)) UpdateData(false);
  return true;
}

bool CArtikelPreisPage::OnNotify(plat::ui::Notification& n) {
  const bool check = n.code == plat::ui::Notify::kClicked && (n.id == IDC_AP_CHECK1 || n.id == IDC_AP_CHECK2);
  const bool group = n.code == plat::ui::Notify::kSelChange && (n.id == IDC_AP_GRUPPE1 || n.id == IDC_AP_GRUPPE2);
  if (!check && !group) return CBgPropertyPage::OnNotify(n);
  // The order matters: the click has to reach the model before UpdateEnabling looks at it.
  Reshow(*this);
  UpdateEnabling();
  return true;
}
