// The printouts of the list tests: a print-job binding that prints into a PDF
// file, and the text of that file's pages.
#pragma once

#include <string>
#include <vector>

namespace lists_test {

// Jobs created from now on print into the file; call with "" to restore the real dialogs.
void PrintInto(const std::string& pdf);
// The text of each page (pdftotext), empty when the file cannot be read.
std::vector<std::string> PdfPageTexts(const std::string& pdf);

}  // namespace lists_test
