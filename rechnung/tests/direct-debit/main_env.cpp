// Runs the direct-debit tests in a fresh program folder with the toolkit
// application for the view, the order dialog and their screenshots.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("direct-debit-", "rechnung_direct_debit_tests");

}  // namespace
