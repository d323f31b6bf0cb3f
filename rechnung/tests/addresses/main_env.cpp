// Runs the address tests in a fresh program folder with the toolkit application
// for the view, the sheet and their screenshots.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("addresses-", "rechnung_address_tests", {.program_module = true});

}  // namespace
