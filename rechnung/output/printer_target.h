// The document layouts on a printer page: the four Arial fonts, the grid in
// device units and the address column.
#pragma once

#include "output/doc_printer.h"
#include "output/document_sources.h"
#include "output/document_target.h"
#include "platform/ui/canvas.h"

class CRechnung;

class CPrinterTarget : public CDocumentTarget {
 public:
  // Sets the document's grid from "DruckerRand" and "DruckerFontsize" on the
  // printer's current page and selects the normal font and black text.
  CPrinterTarget(CRechnung& r, CDocPrinter& printer);

  const DocProfile& Profile() const override;
  CDocumentSources& Sources() override { return sources_; }
  void SelectFont(DocFont font) override;
  void Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) override;
  void Letterhead(int n) override;
  int WrappedHeight(const std::string& text) override;
  bool EndPage(bool more) override;

  // The address block's column with "AdresseRechts" (about 95 mm from the paper's right edge), else 0.
  int AddressColumn();
  CDocCanvas& Dc() { return printer_.Canvas(); }

 protected:
  int CellRoom(int x0, int x1) const override;
  int TextWidth(const std::string& text) override;
  int FontPoints() const override;
  void SetFontPoints(int points) override;

 private:
  CRechnung& r_;
  CDocPrinter& printer_;
  CDocumentSources sources_;
  plat::ui::Font small_, normal_, bold_, large_;
};
