// Runs the banking tests in a fresh program folder with the toolkit application,
// which the library's and the program's dialogs need.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("banking-", "rechnung_banking_tests");

}  // namespace
