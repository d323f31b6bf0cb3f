// Runs the document output tests in a fresh program folder, the registry in a
// folder of its own, with the toolkit application for the platform canvas.
#include "ui_program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    testenv::AddUiProgramFolder("documents-", "rechnung_documents_tests", {.own_registry = true});

}  // namespace
