// Printing into a PDF file and reading its pages back with pdftotext.
#include "pdf_pages.h"

#include <fstream>
#include <sstream>

#include "platform/process.h"
#include "platform/ui/printing.h"
#include "ui/print_job.h"

namespace lists_test {

void PrintInto(const std::string& pdf) {
  if (pdf.empty()) {
    ui::SetPrintJobBinding({});
    return;
  }
  ui::PrintJobBinding b;
  b.library = "libkeine_druckwahl.so";
  // Captures the path by value, because the dialog function runs only when a job starts, long
  // after this call has returned.
  b.standard_dialog = [pdf](bool landscape) { return plat::ui::CreatePrinterContext({"", landscape, 1, pdf}); };
  ui::SetPrintJobBinding(b);
}

std::vector<std::string> PdfPageTexts(const std::string& pdf) {
  const std::string out = pdf + ".txt";
  plat::ProcessOptions wait;
  // Without waiting, the exit code would not be known and the text file might be read half
  // written.
  wait.wait = true;
  int code = -1;
  std::vector<std::string> pages;
  if (!plat::StartProcess("pdftotext", {"-layout", pdf, out}, wait, &code) || code != 0) return pages;
  std::ifstream in(out);
  std::ostringstream text;
  text << in.rdbuf();
  std::string all = text.str();
  std::size_t start = 0;
  // pdftotext ends each page with a form feed, so "a\fb\f" gives the two pages "a" and "b";
  // anything after the last one is dropped.
  for (std::size_t ff = all.find('\f'); ff != std::string::npos; ff = all.find('\f', start)) {
    pages.push_back(all.substr(start, ff - start));
    start = ff + 1;
  }
  return pages;
}

}  // namespace lists_test
