// The gross-price entry: texts by price mode and the conversion both ways.
#include "editor/brutto_eingabe.h"

#include <limits>

#include "core/money.h"
#include "data/rechnung_arithmetik.h"
#include "data/settings_cache.h"
#include "editor/brutto_eingabe_dlg.h"
#include "editor/editor_ports.h"
#include "res/editor_strings.h"

namespace {

// Converts a price between net and gross for the entry dialog. The constructor derives the price
// to show from the one given, SetEntered converts a typed price back, and Run puts both around the
// dialog port and writes the caller's price only after a confirmed entry. Converted values arrive
// in 64 bits and reach the 32-bit members only after a range check.
bool FitsCents(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

CBruttoEingabe::CBruttoEingabe(std::int32_t rate, std::int32_t price, int bruttopreise)
    : rate_(rate), bruttopreise_(bruttopreise != 0 ? 1 : 0), result_(price) {
  // In net mode a price of 10000 at rate 1600 is shown as 11600. If the result does not fit, the
  // given price is shown unconverted.
  const std::int64_t shown = bruttopreise_ ? EingabeBruttoToNetto(price, rate) : EingabeNettoToBrutto(price, rate);
  entered_ = FitsCents(shown) ? static_cast<std::int32_t>(shown) : price;
}

std::string CBruttoEingabe::Heading() const {
  return bruttopreise_ ? EditorString(IDS_NETTOPREIS_HEAD) : "";
}

std::string CBruttoEingabe::Prompt() const {
  return bruttopreise_ ? EditorString(IDS_NETTOPREIS_PROMPT) : "";
}

std::string CBruttoEingabe::Label() const {
  return bruttopreise_ ? EditorString(IDS_NETTOPREIS_LABEL) : "";
}

std::string CBruttoEingabe::RateText() const { return FormatCentsWith(rate_, "%"); }

bool CBruttoEingabe::SetEntered(std::int32_t cents) {
  const std::int64_t converted = bruttopreise_ ? EingabeNettoToBrutto(cents, rate_) : EingabeBruttoToNetto(cents, rate_);
  // Tested before either member is written, so entered_ and result_ always belong together.
  if (!FitsCents(converted)) return false;
  entered_ = cents;
  result_ = static_cast<std::int32_t>(converted);
  return true;
}

int CBruttoEingabeDlg::Run(std::int32_t rate, std::int32_t& price, plat::ui::Window* parent, int bruttopreise) {
  if (bruttopreise < 0) bruttopreise = IsBruttopreise(0);
  CBruttoEingabe eingabe(rate, price, bruttopreise);
  if (GetEditorPorts().brutto_eingabe(eingabe, parent) != 1) return 0;
  price = eingabe.Result();
  return 1;
}
