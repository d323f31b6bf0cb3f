// Registers the program folder and the toolkit application for the whole test program.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder = testenv::AddUiProgramFolder(
    "settings-ui-", "rechnung_settings_ui_tests", {.program_module = true, .own_registry = true});

}  // namespace
