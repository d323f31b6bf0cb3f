// The settings sheet's driver and the price-mode switch after it.
#include "settings/settings_sheet.h"

#include "data/artikel.h"
#include "data/rechnung.h"
#include "data/rechnung_arithmetik.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "platform/msgbox_flags.h"
#include "settings/settings_strings.h"

namespace {

// Runs the sheet from loading to saving and afterwards adjusts stored prices to a changed price
// mode. Articles are converted and saved one by one once the user agrees, while postage is a
// separate question that is reached even if the articles were refused.
void ConvertAllArticles() {
  CArtikel a;
  while (a.ReadNext(nullptr, 0)) {
    a.ConvertPrices();
    a.Save();
  }
}

}  // namespace

bool RunSettingsSheet(const SettingsSheetPorts& ports) {
  // Taken before the save, as SwitchPriceMode reads the new mode from the stored settings and
  // compares it with this one.
  const int old_mode = IsBruttopreise(1);
  SettingsSheetValues values = LoadSettingsSheetValues();
  if (!ports.run_sheet(values)) return false;
  SaveSettingsSheetValues(values);
  SwitchPriceMode(old_mode, ports);
  return true;
}

void SwitchPriceMode(int old_mode, const SettingsSheetPorts& ports) {
  CRechnungSettings s;
  const int mode = s.Get(settings::kBruttopreise);
  if (mode == old_mode) return;
  const unsigned flags = plat::kMbYesNo | plat::kMbIconQuestion;
  if (CArtikel().GetCount() > 0 || CRechnung().GetCount() > 0) {
    const int id = mode ? IDS_UMSTELLUNG_BRUTTO : IDS_UMSTELLUNG_NETTO;
    if (ports.ask(SettingsString(id), flags) == plat::kIdYes) ConvertAllArticles();
  }
  const std::int32_t porto = s.Get(settings::kPorto);
  // Postage without tax, or of zero, has nothing to convert, so no question appears.
  if (s.Get(settings::kPortoMwst) == 0 || porto <= 0) return;
  if (ports.ask(SettingsString(IDS_PORTO_NEU), flags) != plat::kIdYes) return;
  const std::int32_t rate = GetMwstSatz(2, 0);
  s.Set(settings::kPorto, mode ? NettoToBrutto(porto, rate) : BruttoToNetto(porto, rate));
}
