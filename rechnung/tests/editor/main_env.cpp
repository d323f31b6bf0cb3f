// Runs the editor tests in a fresh program folder with the toolkit application
// for the dialogs and their screenshots.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder = testenv::AddUiProgramFolder("editor-", "rechnung_editor_tests");

}  // namespace
