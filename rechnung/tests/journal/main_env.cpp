// Runs the journal tests in a fresh program folder with the toolkit application
// for the view and its screenshot.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("journal-", "rechnung_journal_tests");

}  // namespace
