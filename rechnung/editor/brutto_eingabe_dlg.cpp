// The gross-price entry dialog bound to its model.
#include "editor/brutto_eingabe_dlg.h"

#include "core/message_sink.h"
#include "core/money.h"
#include "core/value_text.h"
#include "editor/brutto_eingabe.h"
#include "editor/editor_resources.h"
#include "platform/msgbox_flags.h"
#include "res/rechnung_module.h"
#include "ui/value_exchange.h"

// Connects the gross-price model with its controls: texts, rate and converted price are put in at
// the start, and saving the price field passes the typed price to the model for conversion.
CBruttoEingabeDlg::CBruttoEingabeDlg(CBruttoEingabe& eingabe, plat::ui::Window* parent)
    : CBgDlg(IDD_BRUTTO_EINGABE, parent, RechnungModule()), eingabe_(eingabe) {}

bool CBruttoEingabeDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  const std::pair<int, std::string> texts[] = {
      {IDC_BE_HEAD, eingabe_.Heading()}, {IDC_BE_PROMPT, eingabe_.Prompt()}, {IDC_BE_LABEL, eingabe_.Label()}};
  // An empty text means net mode, where the template's wording stays.
  for (const auto& [id, text] : texts)
    if (plat::ui::Window* w = FindChild(id); w && !text.empty()) w->SetText(text);
  if (plat::ui::Window* w = FindChild(IDC_BE_SATZ)) w->SetText(eingabe_.RateText());
  entered_ = eingabe_.Entered();
  UpdateData(false);
  return result;
}

void CBruttoEingabeDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  DDX_Cents(dx, IDC_BE_PREIS, entered_, CurrencySuffix());
  // A readable price can still be refused: 2,000,000,000 cents net at 16 % make 2,320,000,000
  // gross, above the 32-bit limit of 2,147,483,647.
  if (dx.Saving() && !eingabe_.SetEntered(entered_)) {
    ShowStandardMessage(kInvalidAmountMessage, plat::kMbOk);
    dx.Fail(IDC_BE_PREIS);
  }
}
