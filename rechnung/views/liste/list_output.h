// The list output commands of the module views: print, and the HTML, text and
// CSV exports with their save dialogs, the browser for the HTML file and the
// messages after the text and CSV files. The ports have real defaults; tests
// replace them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/list_export.h"

namespace views {

enum class ListOutput { kPrint, kHtml, kText, kCsv };

struct ListOutputPorts {
  // A rich-text message with message-box flags; the pressed button.
  std::function<int(const std::string& text, unsigned flags)> message;
  // The save dialog: filter ("Htmldokumente|*.html||"), default extension
  // (may be empty) and the proposed file name; the chosen path or nothing.
  std::function<std::optional<std::string>(const std::string& filter, const std::string& extension,
                                            const std::string& file_name)>
      save_file;
  // Opens the written HTML file in the web browser.
  std::function<void(const std::string& path)> open_browser;
  // Prints the list with the title; 1 when printed. Only the widget's report
  // list can print it: the defaults leave this empty and the view that shows
  // the list fills it (CListViewDlg).
  std::function<int(const std::string& title)> print;
};

ListOutputPorts DefaultListOutputPorts();

// Runs one output command on the list; "base" names the files ("artikelliste"
// gives "artikelliste.html"). A cancelled dialog or a failed export ends
// without a message. 1 when something was printed or written.
int RunListOutput(ListOutput kind, const ui::ListSnapshot& list, const std::string& title, const std::string& base,
                  const ListOutputPorts& ports);

// The command id of an output command (32805, 32831, 32832, 32835), if it is one.
std::optional<ListOutput> ListOutputOf(int command);

}  // namespace views
