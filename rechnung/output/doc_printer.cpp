// Forwarding of the layouts' job calls to the print job.
#include "output/doc_printer.h"

#include "ui/print_job.h"

// Forwards the layouts' calls to a borrowed job, which must outlive this object; Canvas() has a
// page behind it only once NewPage has succeeded.
CJobPrinter::CJobPrinter(ui::CPrintJob& job) : job_(job) {}
CJobPrinter::~CJobPrinter() = default;

void CJobPrinter::SetCopies(int copies) { job_.copies = copies; }
int CJobPrinter::BeginDoc(const std::string& name, int orientation) { return job_.BeginDoc(name, orientation); }

int CJobPrinter::NewPage() {
  if (!job_.NewPage() || !job_.Canvas()) return 0;
  // Replaces the previous wrapper, so references taken from Canvas() for the page before become
  // invalid.
  canvas_ = std::make_unique<CPlatDocCanvas>(*job_.Canvas());
  return 1;
}

int CJobPrinter::EndDoc() { return job_.EndDoc(); }
