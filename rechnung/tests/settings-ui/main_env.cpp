// Registers the program folder and the toolkit application for the whole test program.
#include <cstdlib>

#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "sheet_env.h"
#include "ui/theme.h"

namespace {

class SheetFolder : public testsupport::ProgramFolderEnvironment {
 public:
  SheetFolder() : ProgramFolderEnvironment("settings-ui-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    setenv("PLAT_REGISTRY_DIR", (path() + "/registry").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "rechnung_settings_ui_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    ui::SetResourceModule(&RechnungModule());
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new SheetFolder);

}  // namespace
