// The list output commands shared by the article, payments and later list views.
#include "views/liste/list_output.h"

#include "platform/msgbox_flags.h"
#include "ui/desktop_message_box.h"
#include "ui/desktop_open.h"
#include "ui/file_dialogs.h"

namespace views {

namespace {

constexpr char kTextErstellt[] =
    "<strong>Textdatei erstellt</strong><br>Die Liste wurde in die Textdatei exportiert.<br>%s";
constexpr char kCsvErstellt[] =
    "<strong>CSV-Datei erstellt</strong><br>Die Liste wurde in die CSV-Datei exportiert.<br>%s";

// The text must contain "%s": without it find gives npos and replace throws std::out_of_range. The
// path is inserted as plain text, so a percent sign in it has no effect.
std::string WithPath(const char* text, const std::string& path) {
  std::string s = text;
  s.replace(s.find("%s"), 2, path);
  return s;
}

}  // namespace

ListOutputPorts DefaultListOutputPorts() {
  ListOutputPorts p;
  p.message = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  p.save_file = [](const std::string& filter, const std::string& extension,
                   const std::string& file_name) -> std::optional<std::string> {
    // The dialog takes the name as a variable of its own, hence the copy of the const proposal;
    // the result is the path, not the name.
    std::string name = file_name, path;
    if (!SaveFileDialog(filter, "", extension, name, path)) return std::nullopt;
    return path;
  };
  p.open_browser = [](const std::string& path) { ShowInBrowser(path); };
  return p;
}

int RunListOutput(ListOutput kind, const ui::ListSnapshot& list, const std::string& title, const std::string& base,
                  const ListOutputPorts& ports) {
  // Printing leaves here because it needs no file and has no entry in kFormats. An empty print
  // port counts as nothing printed.
  if (kind == ListOutput::kPrint) return ports.print ? ports.print(title) : 0;
  struct Format {
    const char* filter;
    const char* extension;
    const char* suffix;
  };
  static const Format kFormats[] = {{"Htmldokumente|*.html||", "html", ".html"},
                                    {"Textdatei|*.txt||", "txt", ".txt"},
                                    {"CSV-Datei|*.csv||", "", ".csv"}};
  // The table follows the order of ListOutput without kPrint: kHtml is 1 and takes entry 0, kCsv
  // is 3 and takes entry 2. A new format needs its entry at the matching place.
  const Format& f = kFormats[static_cast<int>(kind) - 1];
  const std::optional<std::string> path = ports.save_file(f.filter, f.extension, base + f.suffix);
  if (!path) return 0;
  // The content is built only once a path is chosen, so a cancelled dialog costs no export.
  const std::string bytes = kind == ListOutput::kHtml   ? ui::BuildHtmlExport(list, title)
                            : kind == ListOutput::kText ? ui::BuildTextExport(list)
                                                        : ui::BuildCsvExport(list);
  // A failed write returns before the browser or the message, so neither announces a file that was
  // not written.
  if (!ui::WriteExportFile(*path, bytes)) return 0;
  if (kind == ListOutput::kHtml) ports.open_browser(*path);
  else ports.message(WithPath(kind == ListOutput::kText ? kTextErstellt : kCsvErstellt, *path), plat::kMbIconInformation);
  return 1;
}

// Other ids give no value, so a view can use the result both to test for an output command and to
// run it.
std::optional<ListOutput> ListOutputOf(int command) {
  switch (command) {
    case 32805: return ListOutput::kPrint;
    case 32831: return ListOutput::kHtml;
    case 32832: return ListOutput::kText;
    case 32835: return ListOutput::kCsv;
    default: return std::nullopt;
  }
}

}  // namespace views
