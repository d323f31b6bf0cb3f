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
  // A grid cell or, for "<line>", a rule (formats 0, 1, 2 and 16).
  virtual void Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) = 0;
  // Letterhead n (nothing for n < 0), then black text.
  virtual void Letterhead(int n) = 0;
  // Height of a text word-wrapped to the page area's width in the normal font.
  virtual int WrappedHeight(const std::string& text) = 0;
  // Ends the page; with more, the next page is started. false when it could not be.
  virtual bool EndPage(bool more) = 0;
};
