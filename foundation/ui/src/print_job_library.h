// The process-wide binding of print jobs to libdruckwahl.so: loaded with the
// first job, freed with the last, counted.
#pragma once

#include "druckwahl/print_dialog_params.h"
#include "ui/print_job.h"

namespace ui::print_job {

// A job begins: counts it and loads the library when it is not loaded.
void AttachJob();
// A job ends: the last one frees the library.
void DetachJob();
// The export, or nullptr while the library is missing.
PrintDialogFunction* DialogExport();
const PrintJobBinding& Binding();

}  // namespace ui::print_job
