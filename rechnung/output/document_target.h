// What the document layouts draw on: one interface for the printer page and the
// PDF writer, with a profile of the few metrics in which the two targets differ,
// so the layout itself exists once.
#pragma once

#include <string>

class CDocumentSources;

enum class DocFont { kSmall, kNormal, kBold, kLarge, kTitle };

struct DocProfile {
  int quantity_cols;  // width of the quantity column; the text column starts there
  int fixed_cols;     // grid columns that are not the text column
};

class CDocumentTarget {
 public:
  virtual ~CDocumentTarget() = default;
  virtual const DocProfile& Profile() const = 0;
  // The settings, labels and closing texts of the job, from the reading the
  // target set its grid from.
  virtual CDocumentSources& Sources() = 0;
  virtual void SelectFont(DocFont font) = 0;
  // A grid cell or, for "<line>", a rule (formats 0, 1, 2 and 16). A text
  // wider than its cell is cut to the cell.
  virtual void Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) = 0;
  // A single-line cell holding an amount or a quantity, which is never cut,
  // since a cut figure reads as another one: where the text is wider than the
  // cell, it is drawn in the current font one point smaller at a time until it
  // fits (1 point at the least). The font is the same afterwards.
  void FigureCell(int x0, int y0, int x1, int y1, const std::string& text, int format);
  // Letterhead n (nothing for n < 0), then black text.
  virtual void Letterhead(int n) = 0;
  // Height of a text word-wrapped to the page area's width in the normal font.
  virtual int WrappedHeight(const std::string& text) = 0;
  // Ends the page; with more, the next page is started. false when it could not be.
  virtual bool EndPage(bool more) = 0;

 protected:
  // The width a single-line text has in cell columns x0 to x1, and the width
  // of a text in the current font, both in the target's units.
  virtual int CellRoom(int x0, int x1) const = 0;
  virtual int TextWidth(const std::string& text) = 0;
  // The current font's size in points; the current font at another size.
  virtual int FontPoints() const = 0;
  virtual void SetFontPoints(int points) = 0;
  // A figure's cell drawn in the current font, `smaller` points below the size
  // the cell was given. A target whose texts hang from the cell's top lowers it
  // by those points, so that it stands on the line of its neighbours.
  virtual void SmallerCell(int x0, int y0, int x1, int y1, const std::string& text, int format, int /*smaller*/) {
    Cell(x0, y0, x1, y1, text, format);
  }
};
