// Printing a report list: page header "Seite p/P", a navy rule, the heading
// row, the items with alternate shading and the sum row, in an "Arial" font
// that shrinks (down to 6 points) until the columns fit the page.
#include <algorithm>

#include "platform/ui/printing.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_ctrl_ex_layout.h"
#include "ui/print_job.h"

using plat::ui::Canvas;
using plat::ui::Font;
using plat::ui::Rect;

namespace {

// Prints the list in two passes over one job: first it finds the font size and column widths, then
// it draws page after page. Print opens the document and its first page before measuring, since
// the text is measured on the job's own canvas. PaginateList then gives line height and page
// count, and each page is built from numbered lines by PrintPageHeader, PrintSeparator and
// PrintRow. Heading and sum row go through PrintRow like items, under the special item numbers
// kHeadingRow and kFooterRow.
constexpr plat::ui::Color kNavy = 0x800000;
constexpr plat::ui::Color kShade = 0xE6E6E6;

Font PrintFont(int points, bool bold = false) {
  Font f;
  f.face = "Arial";
  f.points = points;
  f.weight = bold ? 700 : 400;
  return f;
}

unsigned AlignFlag(plat::ui::ColumnAlign a) {
  return a == plat::ui::ColumnAlign::kRight ? plat::ui::kTextRight
         : a == plat::ui::ColumnAlign::kCenter ? plat::ui::kTextCenter
                                               : plat::ui::kTextLeft;
}

constexpr unsigned kLineFlags = plat::ui::kTextSingleLine | plat::ui::kTextVCenter | plat::ui::kTextNoPrefix;

}  // namespace

// The result has one text per column whichever row is asked for; without a footer the sum row
// consists of empty texts.
std::vector<std::string> CListCtrlEx::RowTexts(int item) const {
  std::vector<std::string> texts;
  for (int c = 0; c < GetColumnCount(); ++c) {
    if (item == kHeadingRow) texts.push_back(GetColumnTitle(c));
    else if (item == kFooterRow) texts.push_back(footer_ ? footer_->GetColumnText(c) : std::string());
    else texts.push_back(GetCellText(item, c));
  }
  return texts;
}

void CListCtrlEx::DrawPrintedTexts(Canvas& canvas, const Rect& row, const std::vector<int>& widths, int gap,
                                   const std::vector<std::string>& texts, bool centred) {
  canvas.SetTransparent(true);
  // Spans come only for columns that start inside the row, so columns past the right edge are not
  // printed.
  for (const ui::ColumnSpan& span : ui::PrintColumnSpans(row.left, widths, gap, row.right)) {
    if (span.column >= static_cast<int>(texts.size())) break;
    Rect r{span.left, row.top, span.right, row.bottom};
    // The heading is centred; items and sums follow the alignment of their column.
    const unsigned align = centred ? plat::ui::kTextCenter : AlignFlag(GetColumnFormat(span.column));
    canvas.DrawText(texts[static_cast<std::size_t>(span.column)], r, align | kLineFlags);
  }
}

void CListCtrlEx::PrintRow(Canvas& canvas, const Rect& row, const std::vector<int>& widths, int gap, int item, bool shade) {
  // Heading and sum row share the look of white text on navy, and the shade flag does not count
  // for them.
  const bool band = item == kHeadingRow || item == kFooterRow;
  if (band) canvas.FillRect(row, kNavy);
  else if (shade) canvas.FillRect(row, kShade);
  canvas.SetTextColor(band ? 0xFFFFFF : 0x000000);
  DrawPrintedTexts(canvas, row, widths, gap, RowTexts(item), item == kHeadingRow);
}

void CListCtrlEx::PrintPageHeader(Canvas& canvas, const Rect& line, const std::string& title, int page, int pages) {
  const Font normal = canvas.CurrentFont();
  // Bold at the size the page already uses. The normal font is put back at the end, or the rows
  // that follow would print bold.
  canvas.SetFont(PrintFont(normal.points, true));
  canvas.SetTextColor(0x000000);
  canvas.SetTransparent(true);
  Rect left = line, right = line;
  canvas.DrawText(title, left, plat::ui::kTextLeft | kLineFlags);
  canvas.DrawText(ui::ListPageHeader(page, pages), right, plat::ui::kTextRight | kLineFlags);
  canvas.SetFont(normal);
}

void CListCtrlEx::PrintSeparator(Canvas& canvas, const Rect& line) {
  // The rule is 2 units thick in the middle of its line: a line from 100 to 120 is filled from 109
  // to 111.
  const int mid = line.top + line.Height() / 2;
  canvas.FillRect({line.left, mid - 1, line.right, mid + 1}, kNavy);
}

// Each column as wide as its widest text (title, cells, sum) plus the gap.
std::vector<int> CListCtrlEx::PrintColumnWidths(Canvas& canvas, int gap) {
  std::vector<int> widths;
  for (int c = 0; c < GetColumnCount(); ++c) {
    int w = canvas.TextExtent(GetColumnTitle(c)).cx;
    // Measures all cells, not a selection as on screen, and does so again for each font size
    // tried.
    for (int i = 0; i < ItemCount(); ++i) w = std::max(w, MeasureText(canvas, GetCellText(i, c)));
    if (footer_) w = std::max(w, canvas.TextExtent(footer_->GetColumnText(c)).cx);
    widths.push_back(w + gap);
  }
  return widths;
}

int CListCtrlEx::Print(const std::string& title, int orientation, int font_points, int left, int top, int right, int bottom) {
  const int items = ItemCount();
  // An empty list starts no print job and returns 0, the same value as a failure to start one.
  if (items == 0) return 0;
  // The sum row is counted as one more row, so it can take a page of its own.
  const int rows = items + (footer_ ? 1 : 0);
  ui::CPrintJob job;
  job.font_size = font_points;
  job.auto_shrink = 1;
  job.show_font_size = 1;
  if (!job.BeginDoc(title, orientation) || !job.NewPage()) return 0;
  Canvas& canvas = *job.Canvas();
  // Four zeros mean no margins were given, and the job's own page rectangle is used.
  const bool margins = left != 0 || top != 0 || right != 0 || bottom != 0;
  const Rect area = margins ? ui::CPrintJob::MarginRect(plat::ui::PrinterCaps(job.Dc()), left, top, right, bottom) : job.page_rect;
  // Columns may exceed the page by 10 units before the font is made smaller.
  const int available = area.Width() + 10;

  std::vector<int> widths;
  int gap = 0;
  // Besides returning the total, this leaves the canvas font, gap and widths set for the size it
  // was given.
  auto measure = [&](int points) {
    canvas.SetFont(PrintFont(points));
    gap = canvas.TextExtent("A").cx / 2;
    widths = PrintColumnWidths(canvas, gap);
    int sum = 0;
    for (int w : widths) sum += w;
    return sum;
  };
  // Size and shrinking are read from the job after the document has begun, so changes made to them
  // there count.
  const int points = ui::ChoosePrintFontSize(job.font_size, job.auto_shrink != 0, available, measure);
  // Pagination and drawing rely on the font, gap and widths of the chosen size, which this call
  // leaves in place.
  measure(points);
  const ui::ListPagination pages = ui::PaginateList(canvas.TextExtent("aBq").cy, area.Height(), rows);
  const int lh = pages.line_height;

  // Runs on across the pages, while r below starts anew on each, so each page begins with an
  // unshaded row.
  int next = 0;
  for (int p = 1; p <= pages.pages; ++p) {
    // A page that cannot be started ends the printout (the job abandons the document).
    if (p > 1 && !job.NewPage()) return 0;
    Canvas& page = *job.Canvas();
    // Set anew for each page, so the drawing does not depend on the font a new page starts with.
    page.SetFont(PrintFont(points));
    auto line = [&](int n) { return Rect{area.left, area.top + n * lh, area.right, area.top + (n + 1) * lh}; };
    PrintPageHeader(page, line(0), title, p, pages.pages);
    PrintSeparator(page, line(1));
    PrintRow(page, line(2), widths, gap, kHeadingRow, false);
    // When next reaches the item count, the row drawn is the sum row. That happens only with a
    // footer, as rows equals items otherwise.
    for (int r = 0; r < pages.rows_per_page && next < rows; ++r, ++next)
      PrintRow(page, line(3 + r), widths, gap, next < items ? next : kFooterRow, r % 2 == 1);
  }
  return job.EndDoc();
}
