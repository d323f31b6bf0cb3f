// The document layout drawn with QPainter on a QPdfWriter at 72 dots per inch,
// so that Qt's PDF writer gets the very pages the program's PDF target gets:
// the same grid in points, Helvetica in the same sizes, the letterhead's logo,
// logo text and footer, rules and cells with their alignment.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "output/briefpapier.h"
#include "output/document_sources.h"
#include "output/document_target.h"

class CRechnung;

namespace pdfbench {

class QtInvoiceTarget : public CDocumentTarget {
 public:
  // Sets the document's grid as the PDF target does and selects the normal font.
  QtInvoiceTarget(CRechnung& r, QPdfWriter& writer, QPainter& painter, const CBriefpapier& letterhead,
                  const QImage& logo);

  const DocProfile& Profile() const override;
  CDocumentSources& Sources() override { return sources_; }
  void SelectFont(DocFont font) override;
  void Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) override;
  void Letterhead(int n) override;
  int WrappedHeight(const std::string& text) override;
  bool EndPage(bool more) override;

  int Pages() const { return pages_; }

 protected:
  int CellRoom(int x0, int x1) const override;
  int TextWidth(const std::string& text) override;
  int FontPoints() const override;
  void SetFontPoints(int points) override;

 private:
  QRect PageArea() const;

  CRechnung& r_;
  QPdfWriter& writer_;
  QPainter& p_;
  const CBriefpapier& b_;
  const QImage& logo_;
  CDocumentSources sources_;
  QFont small_, normal_, bold_, large_;
  int pages_ = 0;
};

}  // namespace pdfbench
