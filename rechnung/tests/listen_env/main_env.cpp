// Runs the list-view tests in a fresh program folder with the toolkit
// application and the program's resource module for the views, dialogs and
// their screenshots.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("listen-", "rechnung_listen_tests", {.program_module = true});

}  // namespace
