// Cell markup and the HTML, text and CSV exports, byte by byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/codec.h"
#include "ui/list_export.h"
#include "ui/markup_list_cells.h"

namespace {

using plat::ui::ColumnAlign;

TEST(CellMarkup, PrefixesInTheirOrder) {
  // The member text is what remains after the bold and colour prefixes; display also loses the row
  // tags, so the two differ for group and line cells.
  struct Case {
    const char* raw;
    bool bold;
    ui::CellColour colour;
    const char* text;
    const char* display;
  };
  // Bold is recognised only in front of the colour: in "<RED><b>Rest" the colour is taken and
  // "<b>" stays as visible text. Upper and lower case of a tag make no difference.
  const Case cases[] = {
      {"plain", false, ui::CellColour::kNone, "plain", "plain"},
      {"<b><red>Rest", true, ui::CellColour::kRed, "Rest", "Rest"},
      {"<RED><b>Rest", false, ui::CellColour::kRed, "<b>Rest", "<b>Rest"},
      {"<Green>12,00", false, ui::CellColour::kGreen, "12,00", "12,00"},
      {"<b>fett", true, ui::CellColour::kNone, "fett", "fett"},
      {"<group>Januar", false, ui::CellColour::kNone, "<group>Januar", "Januar"},
      {"<line>", false, ui::CellColour::kNone, "<line>", ""},
      {"<b>", true, ui::CellColour::kNone, "", ""},
  };
  for (const Case& c : cases) {
    const ui::CellMarkup m = ui::ParseCellMarkup(c.raw);
    EXPECT_EQ(m.bold, c.bold) << c.raw;
    EXPECT_EQ(m.colour, c.colour) << c.raw;
    EXPECT_EQ(m.text, c.text) << c.raw;
    EXPECT_EQ(ui::DisplayTextOf(c.raw), c.display) << c.raw;
  }
  EXPECT_EQ(ui::RowKindOf("<GROUP>x"), ui::RowKind::kGroup);
  EXPECT_EQ(ui::RowKindOf("<line>"), ui::RowKind::kLine);
  // A row tag counts only at the very start of the cell, so a bold prefix in front of it makes the
  // row a normal one.
  EXPECT_EQ(ui::RowKindOf("<b><group>x"), ui::RowKind::kNormal);
  EXPECT_EQ(ui::GroupHeading("<group>Januar"), "Januar");
}

// Each row takes a different path through the HTML export: a heading whose other cells are
// dropped, a normal row, a separator, a row with an empty first cell, and one whose "<Bonn>" is no
// known tag and must survive as escaped text.
ui::ListSnapshot Sample() {
  ui::ListSnapshot s;
  s.titles = {"Name", "Betrag", "Ort"};
  s.aligns = {ColumnAlign::kLeft, ColumnAlign::kRight, ColumnAlign::kCenter};
  s.rows = {
      {"<group>Januar", "ignored", "ignored"},
      {"<b>Müller & Söhne", "<green>12.00", "Köln"},
      {"<line>", "", ""},
      {"", "x", "y"},
      {"<red>Schulz", "<b><red>-5.00", "<Bonn>"},
  };
  s.has_footer = true;
  s.footer_texts = {"Summe", "7.00", ""};
  // Plain numbers here, unlike the columns' aligns: 0 is left, 2 right and 1 centred.
  s.footer_aligns = {0, 2, 1};
  return s;
}

// The literals in this file are UTF-8 while the exports are Windows-1252, where "ö" is one byte
// instead of two. Expected texts with such letters must pass through here.
std::string Cp(const std::string& utf8) { return plat::ToCp1252(utf8); }

TEST(ListExport, HtmlIsByteExactAndEscaped) {
  const std::string f = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#000000>";
  const std::string green = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#20c080>";
  const std::string red = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#df0000>";
  // The title is escaped in both places it appears. Header cells are centred whatever their
  // column's alignment, while data and sum cells follow theirs. The row with the empty first cell
  // shrinks to one blank spanning row, losing its "x" and "y". When editing, keep a std::string on
  // one side of each plus, as two bare literals cannot be added.
  const std::string expected = Cp(
      "<html>\r\n<head>\r\n<title>\r\nUmsätze &lt;2026&gt;\r\n</title>\r\n</head>\r\n<body>\r\n<p align=center>\r\n" +
      f + "<b>Umsätze &lt;2026&gt;</b></font></p>\r\n"
      "<p align=center><table border=0 cellpadding=2 cellspacing=1>\r\n"
      "<tr bgcolor=#e0e0e0>\r\n"
      "<td align=center>" + f + "Name</font></td>\r\n"
      "<td align=center>" + f + "Betrag</font></td>\r\n"
      "<td align=center>" + f + "Ort</font></td>\r\n"
      "</tr>\r\n"
      "<tr bgcolor=#90c0f0><td colspan=3>&nbsp;<b>" + f + "Januar</font></b></td></tr>\r\n"
      "<tr bgcolor=#f0f0f0>\r\n"
      "<td align=left>&nbsp;" + f + "<b>Müller &amp; Söhne</b></font>&nbsp;</td>\r\n"
      "<td align=right>&nbsp;" + green + "12.00</font>&nbsp;</td>\r\n"
      "<td align=center>&nbsp;" + f + "Köln</font>&nbsp;</td>\r\n"
      "</tr>\r\n"
      "<tr bgcolor=#90c0f0><td colspan=3><hr size=1></td></tr>\r\n"
      "<tr><td colspan=3>&nbsp;</td></tr>\r\n"
      "<tr bgcolor=#f0f0f0>\r\n"
      "<td align=left>&nbsp;" + red + "Schulz</font>&nbsp;</td>\r\n"
      "<td align=right>&nbsp;" + red + "<b>-5.00</b></font>&nbsp;</td>\r\n"
      "<td align=center>&nbsp;" + f + "&lt;Bonn&gt;</font>&nbsp;</td>\r\n"
      "</tr>\r\n"
      "<tr bgcolor=#e0e0e0>\r\n"
      "<td align=left>&nbsp;" + f + "Summe</font>&nbsp;</td>\r\n"
      "<td align=right>&nbsp;" + f + "7.00</font>&nbsp;</td>\r\n"
      "<td align=center>&nbsp;" + f + "</font>&nbsp;</td>\r\n"
      "</tr>\r\n"
      "</table></p>\r\n</body>\r\n</html>\r\n");
  EXPECT_EQ(ui::BuildHtmlExport(Sample(), "Umsätze <2026>"), expected);
}

TEST(ListExport, TextTurnsSemicolonsIntoCommasAndLineBreaksIntoBlanks) {
  ui::ListSnapshot s;
  s.titles = {"Name;Vorname", "Betrag"};
  s.aligns = {ColumnAlign::kLeft, ColumnAlign::kRight};
  // Each line break character becomes a blank of its own, so "\r\n" leaves two and "\n" one. The
  // separator row still yields its semicolon between two empty fields, and a group row keeps its
  // second cell, unlike in HTML.
  s.rows = {{"<b>Meier; Hans", "<red>-1.00"}, {"<group>Jänner", "x"}, {"<line>", ""}, {"Zeile\r\nzwei", "a\nb"}};
  EXPECT_EQ(ui::BuildTextExport(s),
            Cp("Name,Vorname;Betrag\r\nMeier, Hans;-1.00\r\nJänner;x\r\n;\r\nZeile  zwei;a b\r\n"));
}

TEST(ListExport, CsvQuotesOnlyWhatNeedsIt) {
  ui::ListSnapshot s;
  s.titles = {"Name", "Betrag", "Notiz"};
  s.aligns = {ColumnAlign::kLeft, ColumnAlign::kRight, ColumnAlign::kLeft};
  s.rows = {{"<b>Meier; Hans", "<green>1.00", "sagt \"ja\""}, {"<group>Jan", "<line>", "a\nb"}, {"plain", "2", ""}};
  // The first title is expected in quotes although it holds nothing special; the other titles stay
  // bare. In the rows a semicolon, a quote or a line break brings quotes, inner quotes are
  // doubled, and the line break itself is kept. A "<line>" cell comes out empty even in a normal
  // column.
  EXPECT_EQ(ui::BuildCsvExport(s), "\"Name\";Betrag;Notiz\r\n"
                                   "\"Meier; Hans\";1.00;\"sagt \"\"ja\"\"\"\r\n"
                                   "Jan;;\"a\nb\"\r\n"
                                   "plain;2;\r\n");
}

TEST(ListExport, WritesFilesAndReportsFailure) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lists_export_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "liste.csv").string();
  ASSERT_TRUE(ui::WriteExportFile(path, "a;b\r\n"));
  // Read in binary mode, so that "\r\n" is compared as it was written.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "a;b\r\n");
  // A missing folder is reported as failure and not created.
  EXPECT_FALSE(ui::WriteExportFile((dir / "fehlt" / "liste.csv").string(), "x"));
  std::filesystem::remove_all(dir);
}

}  // namespace
