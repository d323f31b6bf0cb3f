// The document layout on Qt's PDF writer.
#include "qt_invoice_target.h"

#include <QFontMetrics>
#include <algorithm>

#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/grid_cell.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"

namespace pdfbench {
namespace {

// Draws the cells, rules and letterhead of a laid-out document with QPainter and answers the
// layout's questions about text sizes. The constructor stores the page area, row height and column
// width in the CRechnung, which the grid helpers get with each cell. Cells are drawn and measured
// in the font the painter holds at that moment, so SelectFont has to come first. Writer, painter,
// letterhead and logo are held by reference and must outlive the target.
QFont Helvetica(int points, bool bold = false) {
  QFont font("Helvetica");
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// Turns edges into position and size. QRect counts its last point as inside, so edges 10 and 20
// give a width of 10 but a right() of 19.
QRect ToQ(const plat::ui::Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

QtInvoiceTarget::QtInvoiceTarget(CRechnung& r, QPdfWriter& writer, QPainter& painter, const CBriefpapier& letterhead,
                                 const QImage& logo)
    : r_(r), writer_(writer), p_(painter), b_(letterhead), logo_(logo) {
  const CRechnungSettings& s = sources_.Settings();
  const int size = s.Get(settings::kDruckerFontsize);
  int left = 0, top = 0, right = 0, bottom = 0;
  s.GetDruckerRand(left, top, right, bottom);
  // The right and bottom margins are taken off the A4 size of 595 by 842 points, so the rectangle
  // holds edges and not margins.
  r_.SeitenRect = {CPdfTarget::MarginPoints(left), CPdfTarget::MarginPoints(top), 595 - CPdfTarget::MarginPoints(right),
                   842 - CPdfTarget::MarginPoints(bottom)};
  // Integer division rounds down: 9 points give 54 / 5 = 10. The lower limit keeps rows usable at
  // tiny font sizes.
  r_.ZeilenHoehe = std::max(3, size * 6 / 5);
  // Character widths count in thousandths of the font size: a digit width of 556 at 9 points would
  // give 5004 / 1000 = 5.
  r_.SpaltenBreite = std::max(1, CPdfDocument::GetCharWidth('0', 0) * size / 1000);
  small_ = Helvetica(8);
  normal_ = Helvetica(size);
  bold_ = Helvetica(size, true);
  large_ = Helvetica(size + 2);
  p_.setFont(normal_);
}

const DocProfile& QtInvoiceTarget::Profile() const {
  static constexpr DocProfile kPdf{8, 48};
  return kPdf;
}

void QtInvoiceTarget::SelectFont(DocFont font) {
  switch (font) {
    case DocFont::kSmall: p_.setFont(small_); break;
    case DocFont::kNormal: p_.setFont(normal_); break;
    case DocFont::kLarge: p_.setFont(large_); break;
    case DocFont::kBold:
    case DocFont::kTitle: p_.setFont(bold_); break;
  }
}

void QtInvoiceTarget::Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) {
  // This text is a marker: the cell becomes a rule and the text itself is not drawn.
  if (text == kGridLine) {
    const plat::ui::Rect line = GridRule(r_, x0, y0, x1, y1);
    p_.drawLine(line.left, line.top, line.right, line.bottom);
    return;
  }
  plat::ui::Rect cell = GridCellRect(r_, x0, y0, x1, y1);
  // The format is a set of bits. Right (2) is tested before centre (1), so 3 aligns right; 16 adds
  // word wrap, so 18 is wrapped and aligned right.
  int flags = format & 2 ? Qt::AlignRight : format & 1 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (format & 16) {
    // Wrapped text may run on to the bottom of the page area, beyond the rows the cell was given.
    cell.bottom = r_.SeitenRect.bottom;
    flags |= Qt::TextWordWrap;
  } else {
    flags |= Qt::TextSingleLine;
  }
  p_.drawText(ToQ(cell), flags | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text));
}

// Only the columns matter for the width, so rows 0 to 1 merely complete the rectangle.
int QtInvoiceTarget::CellRoom(int x0, int x1) const { return GridCellRect(r_, x0, 0, x1, 1).Width(); }

int QtInvoiceTarget::TextWidth(const std::string& text) {
  // Passing the writer measures the text at its resolution and not at the screen's.
  return QFontMetrics(p_.font(), &writer_).horizontalAdvance(QString::fromStdString(text));
}

int QtInvoiceTarget::FontPoints() const { return p_.font().pointSize(); }

void QtInvoiceTarget::SetFontPoints(int points) {
  // Changes a copy, so the four stored fonts keep their sizes and the next SelectFont brings the
  // regular size back.
  QFont font = p_.font();
  font.setPointSize(points);
  p_.setFont(font);
}

QRect QtInvoiceTarget::PageArea() const { return ToQ(r_.SeitenRect); }

// Logo, logo text and footer as the PDF target places them.
void QtInvoiceTarget::Letterhead(int n) {
  // The sheet drawn is the one given to the constructor; n only decides whether there is one, and
  // a negative number means none.
  if (n < 0) return;
  if (b_.LogoDrucken && !logo_.isNull()) {
    const plat::ui::Rect pos = CPdfDocument::MmToPoints({b_.LogoPos[0], b_.LogoPos[1], 0, 0});
    // A pixel counts as 0.24 points, so a logo 200 pixels wide starts out 48 points wide before
    // ScaleRect adjusts the box.
    plat::ui::Rect box{pos.left, pos.top, pos.left + logo_.width() * 24 / 100, pos.top + logo_.height() * 24 / 100};
    b_.ScaleRect(box);
    p_.drawImage(ToQ(box), logo_);
  }
  // Kept because the logo text selects its own font; the footer and later cells need the caller's
  // font again.
  const QFont font = p_.font();
  if (b_.LogoTextDrucken) {
    const plat::ui::Rect pos = CPdfDocument::MmToPoints({b_.LogoTextPos[0], b_.LogoTextPos[1], 0, 0});
    p_.setFont(Helvetica(b_.LogoTextFontsize));
    const QString text = QString::fromStdString(b_.LogoText);
    // The text is measured first and then drawn into the measured box, so right alignment lines up
    // its lines with each other and not with the page margin.
    const QRect measured = p_.boundingRect(QRect(pos.left, pos.top, r_.SeitenRect.right - pos.left, 842), 0, text);
    p_.drawText(measured, b_.LogoTextAlign & 2 ? Qt::AlignRight : Qt::AlignLeft, text);
    p_.setFont(font);
  }
  if (b_.FussDrucken) {
    const QString text = QString::fromStdString(b_.Fusszeile);
    const QRect area = PageArea();
    // The footer grows upwards from the bottom of the page area: the height of its wrapped text
    // plus 2 points sets where it starts.
    const int h = p_.boundingRect(area, Qt::TextWordWrap, text).height();
    p_.drawText(QRect(area.left(), area.bottom() - h - 2, area.width(), h + 2), Qt::TextWordWrap | Qt::AlignHCenter,
                text);
  }
  p_.setPen(Qt::black);
}

int QtInvoiceTarget::WrappedHeight(const std::string& text) {
  // Leaves the normal font selected, so a caller that needs another font afterwards must select it
  // again.
  p_.setFont(normal_);
  return p_.boundingRect(PageArea(), Qt::TextWordWrap, QString::fromStdString(text)).height();
}

bool QtInvoiceTarget::EndPage(bool more) {
  ++pages_;
  // No page is begun after the last one, which would stay empty; RenderQt starts the page of the
  // next invoice itself.
  if (more) writer_.newPage();
  return true;
}

}  // namespace pdfbench
