// Loading and freeing libdruckwahl.so for the print jobs alive.
#include "print_job_library.h"

#include "platform/dynlib.h"
#include "platform/ui/printing.h"

namespace ui::print_job {
namespace {

// Keeps one process-wide record of the print dialog library, the binding that names it and the
// number of jobs alive. AttachJob and DetachJob must be called in pairs, since the count decides
// when the library is closed. DialogExport is null while no export is loaded, which sends a job to
// the binding's standard dialog.
PrintJobBinding DefaultBinding() {
  PrintJobBinding b;
  b.standard_dialog = [](bool landscape) { return plat::ui::ShowPrintDialog(nullptr, landscape); };
  return b;
}

struct Library {
  PrintJobBinding binding = DefaultBinding();
  plat::DynamicLibrary module;
  PrintDialogFunction* export_fn = nullptr;
  int jobs = 0;
};

Library& State() {
  static Library library;
  return library;
}

}  // namespace

void AttachJob() {
  Library& s = State();
  // The job counts even when loading fails, so its DetachJob still balances. While no export is
  // held, the next job tries again.
  ++s.jobs;
  if (s.export_fn || !s.module.Open(s.binding.library)) return;
  s.export_fn = reinterpret_cast<PrintDialogFunction*>(s.module.Symbol("PrintDialog"));
  // A library without the export is closed at once, so an open module implies a usable function.
  if (!s.export_fn) s.module.Close();
}

void DetachJob() {
  Library& s = State();
  if (--s.jobs > 0 || !s.module.IsOpen()) return;
  // The pointer leads into the library and must be gone before the module closes.
  s.export_fn = nullptr;
  s.module.Close();
}

PrintDialogFunction* DialogExport() { return State().export_fn; }

const PrintJobBinding& Binding() { return State().binding; }

}  // namespace ui::print_job

namespace ui {

void SetPrintJobBinding(PrintJobBinding binding) {
  // Jobs call standard_dialog without testing it, so an empty one is replaced here.
  if (!binding.standard_dialog) binding.standard_dialog = print_job::DefaultBinding().standard_dialog;
  print_job::State().binding = std::move(binding);
}

bool CPrintJob::LibraryLoaded() { return print_job::DialogExport() != nullptr; }

}  // namespace ui
