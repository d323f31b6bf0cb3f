// The HTML, text and CSV files a report list writes of its contents: built as
// Windows-1252 bytes with CR LF line ends from a snapshot of the list.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/list_view.h"

namespace ui {

struct ListSnapshot {
  std::vector<std::string> titles;
  std::vector<plat::ui::ColumnAlign> aligns;
  std::vector<std::vector<std::string>> rows;  // raw cell texts, one per column
  bool has_footer = false;
  std::vector<std::string> footer_texts;
  std::vector<int> footer_aligns;  // 0 left, 1 centred, 2 right
};

// & < > and " as HTML entities, so list texts cannot add markup to the page.
std::string EscapeHtml(const std::string& text);
// The field as it is, or in double quotes (inner quotes doubled) when it holds
// ";", a quote, CR or LF.
std::string CsvField(const std::string& text);

std::string BuildHtmlExport(const ListSnapshot& list, const std::string& title);
std::string BuildTextExport(const ListSnapshot& list);
std::string BuildCsvExport(const ListSnapshot& list);

// Writes the file whole (core/whole_file.h); false when it cannot be written,
// and a file that was there stays as it was.
bool WriteExportFile(const std::string& path, const std::string& bytes);

}  // namespace ui
