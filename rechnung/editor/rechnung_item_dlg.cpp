// The article line and text line dialogs.
#include "editor/rechnung_item_dlg.h"

#include "core/money.h"
#include "editor/editor_resources.h"
#include "editor/rechnung_item_model.h"
#include "platform/ui/controls.h"
#include "res/editor_strings.h"
#include "res/rechnung_module.h"
#include "ui/value_exchange.h"

CRechnungItemDlg::CRechnungItemDlg(CRechnungItemModel& model, plat::ui::Window* parent)
    : CBgDlg(IDD_RECHNUNG_ITEM, parent, RechnungModule()), model_(model) {}

bool CRechnungItemDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  auto* mwst = Child<plat::ui::ComboBox>(IDC_ITEM_MWST);
  // The list must be filled before UpdateData(false), which selects the entry by its index. The
  // index equals the VAT class because MwstTexts puts "no VAT" first.
  for (const std::string& text : model_.MwstTexts()) mwst->AddItem(text);
  if (plat::ui::Window* b = FindChild(IDC_ITEM_BRUTTO)) b->SetText(model_.BruttoButtonText());
  UpdateData(false);
  return result;
}

void CRechnungItemDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  CRechnungItemWerte& w = model_.Werte();
  dx.Text(IDC_ITEM_ARTNR, w.artikelnummer);
  dx.Text(IDC_ITEM_NAME, w.name);
  DDX_Cents(dx, IDC_ITEM_PREIS, w.preis, CurrencySuffix());
  // The exchange works on a copy, so that a negative index, with no entry selected, does not
  // overwrite the VAT class.
  int mwst = w.mwst;
  dx.ComboIndex(IDC_ITEM_MWST, mwst);
  if (mwst >= 0) w.mwst = mwst;
  DDX_Cents(dx, IDC_ITEM_ANZAHL, w.anzahl, EditorString(IDS_STUECK));
}

bool CRechnungItemDlg::OnCommand(int id) {
  if (id != IDC_ITEM_BRUTTO) return CBgDlg::OnCommand(id);
  // The fields are read first, so the entry starts from the typed price and the chosen VAT class.
  // They are rewritten only if it was confirmed; a failed read skips it.
  if (UpdateData(true) && model_.BruttoEingabe(this)) UpdateData(false);
  return true;
}

// The text is the caller's own string, which must outlive the dialog.
CTextzeileDlg::CTextzeileDlg(std::string& text, plat::ui::Window* parent)
    : CBgDlg(IDD_TEXTZEILE, parent, RechnungModule()), text_(text) {}

bool CTextzeileDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  UpdateData(false);
  return result;
}

void CTextzeileDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_TEXTZEILE_TEXT, text_); }
