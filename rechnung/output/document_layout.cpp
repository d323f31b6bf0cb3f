// The shared page layout of printed and PDF documents: sender and address,
// title, header boxes, column headings, the line table with page breaks, the
// totals, the closing text and the terms on every page. What the layout reads
// from the data folder comes from the target's sources, read once for the job,
// not again for each setting, page or line.
#include "output/document_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/money.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "data/text_liste.h"
#include "output/briefpapier.h"
#include "output/document_number.h"
#include "output/document_sources.h"
#include "output/document_totals.h"
#include "output/document_target.h"
#include "platform/codec.h"
#include "res/strings.h"

namespace {

constexpr int kLeft = 0;
constexpr int kCenter = 1;
constexpr int kRight = 2;
constexpr int kWrap = 16;
// Given to Cell as its text for the horizontal lines, with the same row as top and bottom.
const std::string kLine = "<line>";

std::string PageText(int page, int pages) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d von %d", page, pages);
  return buf;
}

// Run measures the document once, then walks the position slots and places cells on a grid of
// columns and rows. The line table starts at row 20 and ends before row size_; totals, closing
// text and terms are placed relative to size_, so a change to that value in Measure moves all of
// them. The document, customer and target are held by reference and must outlive the object.
class Layout {
 public:
  // s_ is taken from src_ and src_ from t_, so these members must stay declared in that order.
  Layout(CRechnung& r, const CAdresse& kunde, bool lieferschein, int address_col, CDocumentTarget& t)
      : r_(r), kunde_(kunde), ls_(lieferschein), a_(address_col), t_(t), src_(t.Sources()), s_(src_.Settings()) {}
  int Run();

 private:
  void Measure();
  void Letterhead();
  void Address();
  void Head(int page);
  void HeaderBox(int k, int label, const std::string& value, bool bold);
  void Line(const CRechnungPosten& p, int row);
  void Totals();
  // Starts just below the closing text. The caller selects the normal font first, the one in which
  // Measure took the height of the terms.
  void Terms() { t_.Cell(0, size_ + 8, cols_, size_ + 8, agb_, kWrap); }
  bool LaterLine(int slot) const;
  const std::string& Label(int k) { return src_.Label(k); }

  CRechnung& r_;
  const CAdresse& kunde_;
  bool ls_;
  int a_;
  CDocumentTarget& t_;
  CDocumentSources& src_;
  const CRechnungSettings& s_;
  int n_ = -1;
  CBriefpapier b_;  // only sender line and footer: the target draws the rest
  std::string agb_;
  // cols_ is the page width in grid columns, size_ the first row below the line table and aw_ the
  // width kept for article numbers. mwst_ is the VAT setting: 0 shows the VAT amounts of both
  // rates in the totals, 1 only that of rate 2, and 2 leaves out VAT altogether, including the
  // column in the table.
  int cols_ = 0, size_ = 0, pages_ = 1, aw_ = 0, mwst_ = 0;
  int text_w_ = 0, vat_w_ = 0;
  bool whole_ = true;
  bool art_nr_ = false;
};

// Divides by SpaltenBreite and ZeilenHoehe, so the grid must be set in the document before. It has
// to run before the first Head, which already prints the total number of pages.
void Layout::Measure() {
  n_ = DocumentLetterhead(r_, s_);
  if (n_ >= 0) {
    b_.AbsenderDrucken = s_.GetAbsenderDrucken(n_);
    b_.Absender = s_.GetAbsender(n_);
    b_.FussDrucken = s_.GetFussDrucken(n_);
    b_.Fusszeile = s_.GetFusszeile(n_);
  }
  agb_ = s_.GetAgb();
  mwst_ = s_.Get(settings::kMwstDrucken);
  cols_ = r_.SeitenRect.Width() / r_.SpaltenBreite;
  const int rows = r_.SeitenRect.Height() / r_.ZeilenHoehe;
  // The division rounds down and the added row takes the remainder: a height of 130 with rows of
  // 50 gives 3.
  const int agb = t_.WrappedHeight(agb_) / r_.ZeilenHoehe + 1;
  const int foot = n_ >= 0 && b_.FussDrucken ? t_.WrappedHeight(b_.Fusszeile) / r_.ZeilenHoehe + 2 : 0;
  // The 7 rows are those of the totals and the closing text, size_ + 1 to size_ + 7. With 70 rows,
  // no footer and 3 rows of terms, size_ is 60.
  size_ = rows - foot - agb - 7;
  const int per_page = std::max(1, size_ - 20);
  // Rounds up: with size_ 60 a page takes 40 lines, so 40 positions give one page and 41 give two.
  // The lower limit of 1 per page matches Run, which places a line before it tests for the page
  // end.
  pages_ = std::max(1, (r_.GetPostenAnzahl() + per_page - 1) / per_page);
  int longest = 0;
  for (const CRechnungPosten& p : r_.Posten) {
    if (p.Typ == CRechnungPosten::kArtikel)
      longest = std::max(longest, static_cast<int>(plat::CharCount(p.Artikelnummer)));
    // Quantities are in hundredths; one fraction such as 250 makes all article lines print through
    // GetAnzahlText instead of as whole numbers.
    if (p.Anzahl % 100 != 0) whole_ = false;
  }
  art_nr_ = s_.Get(settings::kArtNrDrucken) != 0;
  aw_ = art_nr_ ? longest + 1 : 0;
  const DocProfile& profile = t_.Profile();
  // Without the VAT column its ten columns go to the text, so text_w_ + vat_w_ is the same in both
  // cases and the line total keeps its place.
  text_w_ = cols_ - profile.fixed_cols + (mwst_ == 2 ? 10 : 0);
  vat_w_ = mwst_ == 2 ? 0 : 10;
}

void Layout::Address() { DrawSenderAndAddress(t_, n_ >= 0 ? &b_ : nullptr, kunde_, a_, cols_, s_); }

// Box k is one sixth of the page wide: with 90 columns, box 2 spans 30 to 45. A bold value leaves
// the bold font selected.
void Layout::HeaderBox(int k, int label, const std::string& value, bool bold) {
  const int w = cols_ / 6;
  t_.SelectFont(DocFont::kNormal);
  t_.Cell(k * w, 12, (k + 1) * w, 13, Label(label), kCenter);
  if (bold) t_.SelectFont(DocFont::kBold);
  t_.Cell(k * w, 14, (k + 1) * w, 15, value, kCenter);
}

void Layout::Head(int page) {
  // Credit note and quote take precedence over the delivery note flag.
  const int title = r_.Typ == CRechnung::kGutschrift ? 19 : r_.Typ == CRechnung::kAngebot ? 20 : ls_ ? 18 : 17;
  t_.SelectFont(DocFont::kTitle);
  t_.Cell(0, 9, cols_, 10, Label(title), kLeft);
  for (int row : {11, 13, 17, 19}) t_.Cell(0, row, cols_, row, kLine, kLeft);
  const std::string page_text = PageText(page, pages_);
  if (r_.Typ == CRechnung::kAngebot) {
    HeaderBox(0, 3, r_.Date.Format(), false);
    HeaderBox(2, 2, page_text, false);
    HeaderBox(5, 4, kunde_.Kundennummer, true);
  } else {
    HeaderBox(0, 0, r_.LieferDate.Format(), false);
    HeaderBox(1, 1, r_.AuftragDate.Format(), false);
    HeaderBox(2, 2, page_text, false);
    HeaderBox(3, 3, r_.Date.Format(), false);
    HeaderBox(4, 4, kunde_.Kundennummer, true);
    HeaderBox(5, 5, DocumentNumberText(r_), true);
  }
  // The last header box was bold, so the font is set back before the column headings.
  t_.SelectFont(DocFont::kNormal);
  const int q = t_.Profile().quantity_cols;
  int x = q + text_w_;
  t_.Cell(0, 18, q, 19, Label(6), kCenter);
  t_.Cell(q, 18, x, 19, Label(7), kCenter);
  if (ls_) return;
  t_.Cell(x, 18, x + 15, 19, Label(8), kCenter);
  x += 15;
  if (mwst_ != 2) t_.Cell(x, 18, x + vat_w_, 19, Label(9), kCenter);
  x += vat_w_;
  t_.Cell(x, 18, x + 15, 19, Label(10), kCenter);
}

void Layout::Line(const CRechnungPosten& p, int row) {
  t_.SelectFont(DocFont::kNormal);
  const int q = t_.Profile().quantity_cols;
  if (p.Typ == CRechnungPosten::kArtikel) {
    const std::string qty = whole_ ? std::to_string(p.Anzahl / 100) + "  " : p.GetAnzahlText() + "  ";
    t_.FigureCell(0, row, q, row + 1, qty, kRight);
  }
  int x = q;
  // Text ends one column before the heading's edge, and the figures to its right are shifted by
  // the same column.
  const int e = q + text_w_ - 1;
  if (art_nr_) {
    t_.Cell(x, row, e, row + 1, p.Artikelnummer, kLeft);
    x += aw_;
  }
  t_.Cell(x, row, e, row + 1, p.Name, kLeft);
  // Lines that are not articles carry text only, and a delivery note shows no prices.
  if (p.Typ != CRechnungPosten::kArtikel || ls_) return;
  t_.FigureCell(e, row, e + 15, row + 1, FormatCents(p.Preis), kRight);
  if (mwst_ != 2) {
    // Mwst 0 means no VAT and is not looked up; other values select the rate.
    const std::int32_t rate = p.Mwst == 0 ? 0 : r_.GetMwstSatz(p.Mwst);
    t_.Cell(e + 15, row, e + 15 + vat_w_, row + 1, FormatCentsWith(rate, "%"), kRight);
  }
  const int tx = e + 15 + vat_w_;
  t_.FigureCell(tx, row, tx + 15, row + 1, FormatCents(static_cast<std::int32_t>(p.GetBetrag())), kRight);
}

void Layout::Totals() {
  const bool rabatt = s_.Get(settings::kRabattDrucken) != 0;
  const bool porto = s_.Get(settings::kPortoDrucken) != 0;
  t_.Cell(0, size_ + 1, cols_, size_ + 1, kLine, kLeft);
  t_.Cell(0, size_ + 3, cols_, size_ + 3, kLine, kLeft);
  CRechnungSummen sums;
  ComputeTotals(r_, sums);
  // With gross as the only figure left, one bold row replaces the six blocks.
  if (!rabatt && !porto && mwst_ == 2) {
    t_.SelectFont(DocFont::kBold);
    t_.Cell(0, size_ + 2, cols_ / 2, size_ + 3, Label(16) + ":", kLeft);
    t_.FigureCell(cols_ / 2, size_ + 2, cols_ - 1, size_ + 3, FormatCents(sums.brutto), kRight);
  } else {
    const int w = cols_ / 6;
    // Each block has a fixed sixth of the width, so a block that is switched off leaves a gap and
    // the others do not move.
    auto block = [&](int k, const std::string& label, std::int32_t value, bool bold) {
      t_.SelectFont(DocFont::kNormal);
      t_.Cell(k * w, size_ + 2, (k + 1) * w, size_ + 3, label, kCenter);
      if (bold) t_.SelectFont(DocFont::kBold);
      t_.FigureCell(k * w, size_ + 4, (k + 1) * w, size_ + 5, FormatCents(value), kCenter);
    };
    block(0, Label(11), sums.netto, false);
    if (rabatt) block(1, Label(12) + " " + FormatCentsWith(r_.Rabatt, "%"), sums.rabatt, false);
    if (porto) block(2, Label(13), PrintedPorto(r_, sums), false);
    if (mwst_ == 0) block(3, Label(14) + " " + FormatCentsWith(r_.GetMwstSatz(1), "%"), sums.mwst1, false);
    if (mwst_ != 2) block(4, Label(15) + " " + FormatCentsWith(r_.GetMwstSatz(2), "%"), sums.mwst2, false);
    block(5, Label(16), sums.brutto, true);
  }
  t_.SelectFont(DocFont::kNormal);
  t_.Cell(0, size_ + 6, cols_, size_ + 7, src_.ClosingText(r_.Schluss), kLeft);
}

// Looks past empty slots, which may lie between used ones.
bool Layout::LaterLine(int slot) const {
  for (int i = slot + 1; i < CRechnung::kPosten; ++i)
    if (r_.Posten[i].Typ != CRechnungPosten::kLeer) return true;
  return false;
}

// Expects the first page to be open already; further pages come from EndPage(true). The normal
// font is selected before Measure because the wrapped heights are taken in it.
int Layout::Run() {
  t_.SelectFont(DocFont::kNormal);
  Measure();
  int row = 20;
  int page = 1;
  bool new_page = true;
  for (int slot = 0; slot < CRechnung::kPosten; ++slot) {
    // Done before the slot is examined, so a document without any lines still gets its letterhead,
    // address and head.
    if (new_page) {
      t_.SelectFont(DocFont::kNormal);
      t_.Letterhead(n_);
      if (page == 1) Address();
      Head(page);
      new_page = false;
    }
    const CRechnungPosten& p = r_.Posten[slot];
    if (p.Typ == CRechnungPosten::kLeer) continue;
    Line(p, row);
    ++row;
    // Breaks only if another line follows; a table that exactly fills the page keeps its totals
    // there instead of starting a page without lines.
    if (row >= size_ && LaterLine(slot)) {
      t_.SelectFont(DocFont::kNormal);
      Terms();
      if (!t_.EndPage(true)) return 0;
      row = 20;
      ++page;
      new_page = true;
    }
  }
  // A delivery note skips the totals and with them the closing text.
  if (!ls_) Totals();
  t_.SelectFont(DocFont::kNormal);
  Terms();
  t_.EndPage(false);
  return 1;
}

}  // namespace

void DrawSenderAndAddress(CDocumentTarget& t, const CBriefpapier* b, const CAdresse& kunde, int a, int cols,
                          const CRechnungSettings& s) {
  if (b && b->AbsenderDrucken) {
    t.SelectFont(DocFont::kSmall);
    t.Cell(a, 0, cols, 1, b->Absender, kLeft);
  }
  t.SelectFont(DocFont::kLarge);
  int row = 2;
  auto line = [&](const std::string& text) {
    t.Cell(a, row, cols, row + 1, text, kLeft);
    ++row;
  };
  // Empty name lines are left out and the rest moves up, while street and town always take a row.
  if (!kunde.GetName().empty()) line(kunde.GetName());
  if (!kunde.Name2.empty()) line(kunde.Name2);
  line(kunde.Strasse);
  line(kunde.Stadt);
  if (s.Get(settings::kLandDrucken)) {
    CLaenderListe laender;
    laender.Load();
    line(laender.GetText(kunde.Land));
  }
}

int DocumentLetterhead(const CRechnung& r, const CRechnungSettings& s) {
  return s.Get(settings::kMultipapier) ? r.Briefpapier : s.Get(settings::kBriefpapier);
}

int LayOutDocument(CRechnung& r, const CAdresse& kunde, bool lieferschein, int address_col, CDocumentTarget& t) {
  return Layout(r, kunde, lieferschein, address_col, t).Run();
}
