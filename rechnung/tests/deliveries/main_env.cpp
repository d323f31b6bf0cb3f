// Runs the delivery tests in a fresh program folder with the toolkit application
// and the program's resource module for the view, its pictures and its screenshot.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("deliveries-", "rechnung_delivery_tests", {.program_module = true});

}  // namespace
