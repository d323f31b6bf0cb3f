// The PDF writes its texts in Windows-1252, where letters such as "č" or "Ł"
// have no code and come out as "?". Before a PDF is reported saved or handed to
// the mail, the user hears which letters those are; the PDF is made all the same.
#pragma once

class CPdfDocument;

// Names the letters the document's texts had outside 1252 in the standard
// message box (warning icon); nothing when there were none.
void WarnLettersPdfLacks(const CPdfDocument& pdf);
