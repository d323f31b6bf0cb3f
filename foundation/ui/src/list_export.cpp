// Building and writing the list exports.
#include "ui/list_export.h"

#include <string_view>

#include "core/whole_file.h"
#include "platform/codec.h"
#include "ui/markup_list_cells.h"

namespace ui {
namespace {

// Turns a ListSnapshot into the bytes of an HTML page, a plain text or a CSV file, the last two
// with ";" between the fields. Each builder adds UTF-8 lines to a Lines object and converts them
// to 1252 in one go at the end, so escaping and quoting always work on UTF-8. The titles set the
// number of columns: longer rows are cut and shorter ones filled with empty cells. The HTML export
// turns cell markup into fonts and spanning rows, while the other two remove it.
constexpr std::string_view kBlackFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#000000>";
constexpr std::string_view kGreenFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#20c080>";
constexpr std::string_view kRedFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#df0000>";

// Collects UTF-8 lines and hands them out as 1252 with CR LF.
class Lines {
 public:
  // The line end is added here, so callers pass lines without one. A line break inside a quoted
  // CSV field passes through as it is.
  void Add(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
  }
  std::string Bytes() const { return plat::ToCp1252(text_); }

 private:
  std::string text_;
};

// A row may hold fewer cells than there are titles; the missing ones read as empty. The row index
// itself must be valid.
std::string Cell(const ListSnapshot& list, std::size_t row, std::size_t column) {
  const auto& cells = list.rows[row];
  return column < cells.size() ? cells[column] : std::string();
}

std::string ColumnCount(const ListSnapshot& list) { return std::to_string(list.titles.size()); }

const char* AlignName(plat::ui::ColumnAlign a) {
  return a == plat::ui::ColumnAlign::kRight ? "right" : a == plat::ui::ColumnAlign::kCenter ? "center" : "left";
}
// Footer alignments are plain numbers, 1 for center and 2 for right as in CListFooterCtrl::Draw;
// any other value means left.
const char* FooterAlignName(int a) { return a == 2 ? "right" : a == 1 ? "center" : "left"; }

std::string_view FontOf(CellColour c) {
  return c == CellColour::kGreen ? kGreenFont : c == CellColour::kRed ? kRedFont : kBlackFont;
}

// The first cell decides the form of the whole row. Group and line rows become one cell across all
// columns, and so does a row with an empty first cell; their other cells are not written.
void HtmlItemRow(Lines& out, const ListSnapshot& list, std::size_t row) {
  const std::string first = Cell(list, row, 0);
  const std::string span = "<tr bgcolor=#90c0f0><td colspan=" + ColumnCount(list) + ">";
  switch (RowKindOf(first)) {
    case RowKind::kGroup:
      out.Add(span + "&nbsp;<b>" + std::string(kBlackFont) + EscapeHtml(GroupHeading(first)) + "</font></b></td></tr>");
      return;
    case RowKind::kLine:
      out.Add(span + "<hr size=1></td></tr>");
      return;
    case RowKind::kNormal: break;
  }
  if (first.empty()) {
    out.Add("<tr><td colspan=" + ColumnCount(list) + ">&nbsp;</td></tr>");
    return;
  }
  out.Add("<tr bgcolor=#f0f0f0>");
  for (std::size_t c = 0; c < list.titles.size(); ++c) {
    // Markup is read before escaping: afterwards the "<" of a tag would be an entity and no tag
    // would be recognised.
    const CellMarkup m = ParseCellMarkup(Cell(list, row, c));
    const std::string text = EscapeHtml(m.text);
    const std::string head = std::string("<td align=") + AlignName(c < list.aligns.size() ? list.aligns[c] : plat::ui::ColumnAlign::kLeft) + ">&nbsp;" + std::string(FontOf(m.colour));
    out.Add(head + (m.bold ? "<b>" + text + "</b>" : text) + "</font>&nbsp;</td>");
  }
  out.Add("</tr>");
}

// Columns without a stored alignment or text come out left-aligned and blank. Footer texts are
// escaped but not read for markup, so a tag in them shows as text.
void HtmlFooterRow(Lines& out, const ListSnapshot& list) {
  out.Add("<tr bgcolor=#e0e0e0>");
  for (std::size_t c = 0; c < list.titles.size(); ++c) {
    const int align = c < list.footer_aligns.size() ? list.footer_aligns[c] : 0;
    const std::string text = c < list.footer_texts.size() ? list.footer_texts[c] : std::string();
    out.Add(std::string("<td align=") + FooterAlignName(align) + ">&nbsp;" + std::string(kBlackFont) + EscapeHtml(text) +
            "</font>&nbsp;</td>");
  }
  out.Add("</tr>");
}

// Puts ";" between the fields only, so n fields give n - 1 separators. Nothing is quoted here;
// callers must have made the fields fit their format.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ';';
    line += fields[i];
  }
  return line;
}

// A field of the text export: ";" becomes "," and CR and LF become blanks, so
// a field can neither split its line nor the row.
std::string PlainField(std::string text) {
  for (char& ch : text) {
    // Each character is replaced on its own, so the length stays the same and a CR LF pair becomes
    // two blanks.
    if (ch == ';') ch = ',';
    else if (ch == '\r' || ch == '\n') ch = ' ';
  }
  return text;
}

// The text export's cell: a plain field, then the row tag, "<b>" and the colour removed.
std::string PlainCell(const std::string& raw) {
  std::string text = PlainField(raw);
  std::string_view v(text);
  // The row tag must go first, because ParseCellMarkup looks for "<b>" and the colour only at the
  // very front: "<group><b><red>Sum" becomes "Sum". The view points into the local text, which is
  // fine as the returned text is a copy.
  if (StartsWithTag(v, "<group>")) v.remove_prefix(7);
  else if (StartsWithTag(v, "<line>")) v.remove_prefix(6);
  return ParseCellMarkup(v).text;
}

}  // namespace

// Going byte by byte is enough for UTF-8, as the four characters are ASCII and cannot occur inside
// a longer sequence. The single pass keeps the "&" of an added entity from being escaped again.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

// Quotes a field only when it holds a separator, a quote or a line break, and doubles the inner
// quotes: a"b becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

std::string BuildHtmlExport(const ListSnapshot& list, const std::string& title) {
  Lines out;
  const std::string t = EscapeHtml(title);
  for (std::string_view line : {"<html>", "<head>", "<title>"}) out.Add(line);
  out.Add(t);
  for (std::string_view line : {"</title>", "</head>", "<body>", "<p align=center>"}) out.Add(line);
  out.Add(std::string(kBlackFont) + "<b>" + t + "</b></font></p>");
  out.Add("<p align=center><table border=0 cellpadding=2 cellspacing=1>");
  out.Add("<tr bgcolor=#e0e0e0>");
  for (const std::string& column : list.titles)
    out.Add("<td align=center>" + std::string(kBlackFont) + EscapeHtml(column) + "</font></td>");
  out.Add("</tr>");
  for (std::size_t r = 0; r < list.rows.size(); ++r) HtmlItemRow(out, list, r);
  if (list.has_footer) HtmlFooterRow(out, list);
  for (std::string_view line : {"</table></p>", "</body>", "</html>"}) out.Add(line);
  return out.Bytes();
}

std::string BuildTextExport(const ListSnapshot& list) {
  Lines out;
  std::vector<std::string> fields;
  for (const std::string& t : list.titles) fields.push_back(PlainField(t));
  out.Add(Join(fields));
  for (std::size_t r = 0; r < list.rows.size(); ++r) {
    fields.clear();
    for (std::size_t c = 0; c < list.titles.size(); ++c) fields.push_back(PlainCell(Cell(list, r, c)));
    out.Add(Join(fields));
  }
  return out.Bytes();
}

// CsvField returning the title unchanged shows that it added no quotes, so only then are they put
// around the first title here: Name becomes "Name", while A;B already comes back quoted and is not
// wrapped twice.
std::string BuildCsvExport(const ListSnapshot& list) {
  Lines out;
  std::vector<std::string> fields;
  for (std::size_t c = 0; c < list.titles.size(); ++c) {
    const std::string& t = list.titles[c];
    // The first title is always quoted.
    fields.push_back(c == 0 && CsvField(t) == t ? "\"" + t + "\"" : CsvField(t));
  }
  out.Add(Join(fields));
  for (std::size_t r = 0; r < list.rows.size(); ++r) {
    fields.clear();
    // The markup is removed before quoting, since the tags are recognised only at the start of the
    // text and an opening quote would hide them.
    for (std::size_t c = 0; c < list.titles.size(); ++c) fields.push_back(CsvField(DisplayTextOf(Cell(list, r, c))));
    out.Add(Join(fields));
  }
  return out.Bytes();
}

bool WriteExportFile(const std::string& path, const std::string& bytes) { return WriteFileWhole(path, bytes); }

}  // namespace ui
