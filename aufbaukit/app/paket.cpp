// Builds the suite's own package without a window: writes the suite's
// description into the builder's "setupinfo.dat" (replacing an earlier one of
// the same name) and runs the package build on it. A file the package needs
// that is missing ends it with an error naming the file, before anything is
// built.
//   aufbaukit_paket <build folder> <bin folder> <program files folder> [<staging root>]
// The build folder's "release/version.htm" is the version; the current folder
// is the builder's folder ("data0/" below it).
#include <cstdio>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "creator/creator_model.h"
#include "creator/package_settings.h"
#include "platform/folders.h"
#include "setup/setup_info.h"
#include "setup/setup_store.h"
#include "suite/suite_package.h"

namespace {

// The slot of the record with the suite's name, -1 when there is none.
int FindSuiteSlot() {
  CSetupInfo info;
  for (int slot = 0; slot < g_SetupInfoDatei.GetRecordCount(); ++slot)
    if (g_SetupInfoDatei.Read(slot, info) && info.Belegt && info.GetName() == kSuiteProductName) return slot;
  return -1;
}

bool StoreDescription(CSetupInfo& info) {
  const int slot = FindSuiteSlot();
  if (slot < 0) return g_SetupInfoDatei.Append(info) != 0;
  info.Dnr = slot;
  info.Belegt = 1;
  return g_SetupInfoDatei.Write(info) != 0;
}

// The main dialog's sheet is never shown here.
struct NoEditor : ISetupInfoEditor {
  bool EditSetupInfo(CSetupInfo&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "Aufruf: %s <Build-Ordner> <bin-Ordner> <Programmdateien-Ordner> [<Bereitstellungsordner>]\n",
                 argv[0]);
    return 2;
  }
  plat::CreatePath(GetProgramDir() + "data0");
  std::vector<std::string> missing;
  CSetupInfo info = SuitePackageDescription({argv[1], argv[2], argv[3], AUFBAUKIT_RES_DIR}, &missing);
  for (const std::string& m : missing) std::fprintf(stderr, "Für das Paket fehlt: %s\n", m.c_str());
  if (!missing.empty()) {
    std::fprintf(stderr, "Das Paket wurde nicht erstellt.\n");
    return 1;
  }
  if (!StoreDescription(info)) {
    std::fprintf(stderr, "Die Paketbeschreibung konnte nicht in %s gespeichert werden.\n", g_SetupInfoDatei.GetPath().c_str());
    return 1;
  }
  PackageSettings settings = LoadPackageSettings();
  if (argc > 4) settings.StagingRoot = argv[4];
  plat::CreatePath(settings.StagingRoot);
  NoEditor editor;
  CSetupCreatorModel model(editor);
  model.FillList();
  for (int row = 0; row < static_cast<int>(model.Rows().size()); ++row)
    if (model.Rows()[static_cast<std::size_t>(row)].name == kSuiteProductName)
      return model.Build(row, settings).ok ? 0 : 1;
  return 1;
}
