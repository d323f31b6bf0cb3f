// Printing the bar chart: title and rule on every page, rows with outlined
// bars, and "Gesamt:" with the total below the last row.
#include <algorithm>

#include "platform/ui/printing.h"
#include "ui/bar_chart_layout.h"
#include "ui/bar_chart_list.h"
#include "ui/print_job.h"

using plat::ui::Canvas;
using plat::ui::Font;
using plat::ui::Rect;

namespace {

// Prints the chart with the same values and fractions the list box draws from. Print measures
// labels and values on the printer's canvas, gets the page plan from PlanBarChartPrint and then
// walks its pages, with PrintRow drawing each item. The plan's row height is the unit for
// everything vertical: the head takes two of them and the rows follow below.
constexpr unsigned kLine = plat::ui::kTextSingleLine | plat::ui::kTextVCenter | plat::ui::kTextNoPrefix;
constexpr plat::ui::Color kBarColour = 0xA4FF40;

Font Arial(int points) {
  Font f;
  f.face = "Arial";
  f.points = points;
  return f;
}

void Rule(Canvas& canvas, const Rect& area, int y) {
  canvas.SetPen({0x000000, 1});
  canvas.MoveTo(area.left, y);
  canvas.LineTo(area.right, y);
}

}  // namespace

// Draws one row in layers: background, label, bar, value. x0 and x1 bound the full bar, and the
// item's fraction decides how much of it is used.
void CBarChartListBox::PrintRow(Canvas& canvas, int item, const Rect& row, int x0, int x1, bool shaded) {
  const plat::ui::Color back = shaded ? 0xE0E0E0 : 0xFFFFFF;
  canvas.FillRect(row, back);
  canvas.SetTextColor(0x000000);
  canvas.SetTransparent(true);
  Rect label{row.left + 2, row.top, x0, row.bottom};
  canvas.DrawText(ItemText(item), label, kLine);
  const int length = ui::BarLength(x0, x1, Fraction(item));
  if (length > 0) {
    const int a = row.Height();
    canvas.SetPen({0x000000, 1});
    canvas.SetBrush({kBarColour});
    // The bar keeps a sixth of the row free above and below, so a row of 24 gets a bar 16 high.
    canvas.Rectangle({x0, row.top + a / 6, x0 + length, row.bottom - a / 6});
    // Filling from the bar's end onwards clears whatever a long label left there before the value
    // is written.
    canvas.FillRect({x0 + length, row.top, row.right, row.bottom}, back);
  }
  Rect value{x0 + length + 5, row.top, row.right, row.bottom};
  canvas.DrawText(ui::FormatBarValue(Value(item), whole_), value, kLine);
}

// Returns 0 when the document or one of its pages cannot be started, otherwise the result of
// EndDoc. Fractions are brought up to date first because PrintRow reads them.
int CBarChartListBox::Print(const std::string& title, const std::string& total) {
  if (recalc_) Recalc();
  ui::CPrintJob job;
  if (!job.BeginDoc(title, 0) || !job.NewPage()) return 0;
  const Rect area = ui::CPrintJob::MarginRect(plat::ui::PrinterCaps(job.Dc()), 25, 10, 25, 20);
  Canvas* canvas = job.Canvas();
  // The font has to be set before measuring, since the rows are printed in this same one.
  canvas->SetFont(Arial(10));
  int label_width = 0, label_height = 0;
  for (int i = 0; i < std::min(Count(), kMaxValues); ++i) {
    const plat::ui::Size s = canvas->TextExtent(ItemText(i));
    // The height kept is that of the widest label, and it sets the row pitch of the plan.
    if (s.cx > label_width) label_width = s.cx, label_height = s.cy;
  }
  const int items = std::min(Count(), kMaxValues);
  const ui::BarChartPrintPlan plan = ui::PlanBarChartPrint(items, area.Height(), label_height, !total.empty());
  const int a = plan.row_height;
  const int x0 = area.left + label_width + 5;
  const int x1 = area.right - ValueRoom(*canvas);
  const int first_row = area.top + 2 * a;
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    // The first page was already started together with the document.
    if (p > 0 && !job.NewPage()) return 0;
    canvas = job.Canvas();
    const std::vector<int>& rows = plan.pages[p];
    // A page that carries nothing but the total gets neither title nor rule.
    if (!rows.empty()) {
      canvas->SetFont(Arial(14));
      canvas->SetTextColor(0x000000);
      canvas->SetTransparent(true);
      Rect head{area.left, area.top, area.right, area.top + 2 * a};
      canvas->DrawText(title, head, plat::ui::kTextLeft | plat::ui::kTextSingleLine | plat::ui::kTextNoPrefix);
      Rule(*canvas, area, area.top + 3 * a / 2);
      canvas->SetFont(Arial(10));
    }
    for (std::size_t o = 0; o < rows.size(); ++o) {
      const int top = first_row + a * static_cast<int>(o);
      // Shading goes by the position on the page, so each page starts with an unshaded row.
      PrintRow(*canvas, rows[o], {area.left, top, area.right, top + a}, x0, x1, o % 2 == 1);
    }
    if (static_cast<int>(p) == plan.total_page) {
      // The rule runs half a row below the last item. With a = 24, first_row = 148 and total_row =
      // 3 it lies at 232, and the total's text box spans 238 to 262.
      const int y = first_row + a * plan.total_row + a / 2;
      Rule(*canvas, area, y);
      canvas->SetFont(Arial(14));
      canvas->SetTransparent(true);
      canvas->SetTextColor(0x000000);
      Rect line{area.left, y + a / 4, area.right, y + a / 4 + a};
      Rect right = line;
      canvas->DrawText("Gesamt:", line, plat::ui::kTextLeft | plat::ui::kTextSingleLine | plat::ui::kTextNoPrefix);
      canvas->DrawText(total, right, plat::ui::kTextRight | plat::ui::kTextSingleLine | plat::ui::kTextNoPrefix);
    }
  }
  return job.EndDoc();
}
