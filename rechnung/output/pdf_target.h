// The document layouts in the PDF writer: Helvetica fonts, the grid in points on
// an A4 page, the letterhead (its settings and logo size read once for all
// pages, from the reading of the settings the grid comes from) and the address
// column.
#pragma once

#include <optional>

#include "output/briefpapier_pdf.h"
#include "output/document_sources.h"
#include "output/document_target.h"

class CPdfDocument;
class CRechnung;

class CPdfTarget : public CDocumentTarget {
 public:
  // Sets the document's grid from "DruckerRand" and "DruckerFontsize", reads
  // "AdresseRechts" and selects the normal font.
  CPdfTarget(CRechnung& r, CPdfDocument& pdf);

  const DocProfile& Profile() const override;
  CDocumentSources& Sources() override { return sources_; }
  void SelectFont(DocFont font) override;
  void Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) override;
  void Letterhead(int n) override;
  int WrappedHeight(const std::string& text) override;
  bool EndPage(bool more) override;

  // With "AdresseRechts" the column of the printed layout's address rule,
  // 95 mm from the paper's right edge; else 0.
  int AddressColumn() const;

  // Millimetres to points as the page area is computed (x 2.834, truncated).
  static int MarginPoints(int mm) { return mm * 2834 / 1000; }

 protected:
  int CellRoom(int x0, int x1) const override;
  int TextWidth(const std::string& text) override;
  int FontPoints() const override;
  void SetFontPoints(int points) override;
  void SmallerCell(int x0, int y0, int x1, int y1, const std::string& text, int format, int smaller) override;

 private:
  CRechnung& r_;
  CPdfDocument& pdf_;
  CDocumentSources sources_;
  int size_ = 10;
  bool address_right_ = false;
  // The letterhead of the first page, kept for the pages after it.
  std::optional<PdfLetterhead> letterhead_;
  int letterhead_n_ = -1;
};
