// Reading back what a print job produced: the pages of a PDF file as pictures
// and as text, through poppler's command-line tools.
#pragma once

#include <string>
#include <vector>

namespace print_test {

// The pages of the PDF rendered at a low resolution, in page order (empty when it cannot be read).
std::vector<std::string> RenderPages(const std::string& pdf, const std::string& folder);
// Whether the rendered page has anything on it but white.
bool IsInked(const std::string& png);
// The text of one page (1-based).
std::string PageText(const std::string& pdf, int page, const std::string& folder);

}  // namespace print_test
