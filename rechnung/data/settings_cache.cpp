// The settings kept in memory for the whole run.
#include "data/settings_cache.h"

#include <atomic>

#include "core/data_path.h"
#include "core/ini_settings.h"
#include "core/money.h"
#include "data/settings_keys.h"
#include "data/text_liste_fill.h"
#include "platform/folders.h"
#include "res/strings_einstellungen.h"

namespace {

// A setting read once and kept; another thread sees either the old or the new value.
struct CachedInt {
  std::atomic<bool> loaded{false};
  std::atomic<std::int32_t> value{0};

  std::int32_t Get(const IntSetting& setting, int reload) {
    if (reload != 0 || !loaded.load()) {
      value.store(CIniSettings().GetInt(setting.key, setting.def));
      loaded.store(true);
    }
    return value.load();
  }
};

CachedInt g_mwst0;
CachedInt g_mwst1;
CachedInt g_portoMwst;
CachedInt g_bruttopreise;
std::atomic<int> g_adminFlag{0};

}  // namespace

std::int32_t GetMwstSatz(int mwst_class, int reload) {
  // Both rates are read together, so a reload of either refreshes the table.
  const std::int32_t reduced = g_mwst0.Get(settings::kMwst0, reload);
  const std::int32_t full = g_mwst1.Get(settings::kMwst1, reload);
  if (mwst_class == 0) return 0;
  return mwst_class == 1 ? reduced : full;
}

int GetPortoMwst(int reload) { return g_portoMwst.Get(settings::kPortoMwst, reload); }

int IsBruttopreise(int reload) { return g_bruttopreise.Get(settings::kBruttopreise, reload); }

int AdminFlag(int value) {
  if (value >= 0) g_adminFlag.store(value);
  return g_adminFlag.load();
}

void FillMwstCombo(IListFill& combo) {
  combo.Clear();
  combo.InsertItem(0, EinstellungString(IDS_KEINE_MWST));
  for (int c = 1; c <= 2; ++c) combo.InsertItem(c, FormatCentsWith(GetMwstSatz(c, 0), "%"));
}

std::string GetPdfPath(const std::string& file_name) {
  // The program folder of a machine installation is the administrator's.
  if (IsMachineInstallation()) return plat::GetSpecialFolder(plat::SpecialFolder::Documents) + "/" + file_name;
  return GetProgramDir() + "pdf/" + file_name;
}
