// The markup report list: display texts, exports and the printed rows.
#include "ui/markup_list_ctrl.h"

#include "ui/list_ctrl_ex_layout.h"
#include "ui/markup_list_cells.h"

using plat::ui::Canvas;
using plat::ui::Rect;

// Cell text keeps its markup inside the list, and this code decides where that markup is resolved.
// Display, measuring and printing pass it through the helpers in ui, while the exports hand it on
// as stored: Snapshot copies the titles, rows and footer, one builder turns the copy into a
// document, and WriteExportFile puts it on disk. PrintRow chooses between heading, separator and
// ordinary cells by the text in column 0.
CMarkupListCtrl::CMarkupListCtrl(std::uint32_t style) : CListCtrlEx(style) {}

std::string CMarkupListCtrl::GetDisplayText(int item, int column) const {
  return ui::DisplayTextOf(GetCellText(item, column));
}

std::string_view CMarkupListCtrl::DisplayTextView(int item, int column) const {
  return ui::DisplayTextViewOf(ItemTextView(item, column));
}

int CMarkupListCtrl::MeasureText(Canvas& canvas, std::string_view text) const {
  // Measures what the user sees, so markup adds nothing to the width. Text that is empty once
  // resolved gives 0 without asking the canvas.
  const std::string shown = ui::DisplayTextOf(text);
  return shown.empty() ? 0 : canvas.TextExtent(shown).cx;
}

ui::ListSnapshot CMarkupListCtrl::Snapshot() const {
  ui::ListSnapshot s;
  const int columns = GetColumnCount();
  for (int c = 0; c < columns; ++c) {
    s.titles.push_back(GetColumnTitle(c));
    s.aligns.push_back(GetColumnFormat(c));
  }
  for (int i = 0; i < ItemCount(); ++i) {
    std::vector<std::string> cells;
    // The row receives one entry per column, so titles, aligns and cells share the same index.
    for (int c = 0; c < columns; ++c) cells.push_back(GetCellText(i, c));
    s.rows.push_back(std::move(cells));
  }
  if (CListFooterCtrl* footer = FooterBar()) {
    s.has_footer = true;
    for (int c = 0; c < columns; ++c) {
      s.footer_texts.push_back(footer->GetColumnText(c));
      s.footer_aligns.push_back(footer->GetColumnAlign(c));
    }
  }
  return s;
}

int CMarkupListCtrl::ExportHtml(const std::string& path, const std::string& title) const {
  return ui::WriteExportFile(path, ui::BuildHtmlExport(Snapshot(), title)) ? 1 : 0;
}

int CMarkupListCtrl::ExportText(const std::string& path) const {
  return ui::WriteExportFile(path, ui::BuildTextExport(Snapshot())) ? 1 : 0;
}

int CMarkupListCtrl::ExportCsv(const std::string& path) const {
  return ui::WriteExportFile(path, ui::BuildCsvExport(Snapshot())) ? 1 : 0;
}

void CMarkupListCtrl::PrintRow(Canvas& canvas, const Rect& row, const std::vector<int>& widths, int gap, int item, bool shade) {
  // A negative item is no row of the list, so the base class prints it before any cell is read.
  if (item < 0) {
    CListCtrlEx::PrintRow(canvas, row, widths, gap, item, shade);
    return;
  }
  const std::string first = GetCellText(item, 0);
  const ui::RowKind kind = ui::RowKindOf(first);
  canvas.SetTransparent(true);
  if (kind == ui::RowKind::kGroup) {
    canvas.FillRect(row, ui::kMarkupGroup);
    canvas.SetTextColor(0x000000);
    Rect r = row;
    canvas.DrawText(ui::GroupHeading(first), r, plat::ui::kTextLeft | plat::ui::kTextSingleLine | plat::ui::kTextVCenter |
                                                   plat::ui::kTextNoPrefix);
    return;
  }
  if (kind == ui::RowKind::kLine) {
    // The bar is four units high around the middle: top 100 and height 20 give mid 110 and a bar
    // from 108 to 112.
    const int mid = row.top + row.Height() / 2;
    canvas.FillRect({row.left, mid - 2, row.right, mid + 2}, ui::kMarkupGroup);
    return;
  }
  // Each cell in its colour, one at a time, in the normal print font.
  const std::vector<std::string> texts = RowTexts(item);
  for (std::size_t c = 0; c < texts.size(); ++c) {
    const ui::CellMarkup m = ui::ParseCellMarkup(texts[c]);
    // The vector keeps its full length with blanks elsewhere, so the text stays in its own column
    // and the text colour set below applies to it alone.
    std::vector<std::string> one(texts.size());
    one[c] = m.text;
    canvas.SetTextColor(ui::ColourValue(m.colour, 0x000000));
    DrawPrintedTexts(canvas, row, widths, gap, one, false);
  }
}
