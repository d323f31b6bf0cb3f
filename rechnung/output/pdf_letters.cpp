// The warning about letters a PDF shows as "?".
#include "output/pdf_letters.h"

#include <string>

#include "core/message_sink.h"
#include "output/pdf_document.h"

// Shows one warning with the letters collected since the last Reset, so it is useful only after
// the texts are drawn.
void WarnLettersPdfLacks(const CPdfDocument& pdf) {
  const std::string& letters = pdf.LackingLetters();
  if (letters.empty()) return;
  ShowStandardMessage("Einige Zeichen kann das PDF nicht darstellen; sie erscheinen als \"?\": " + letters,
                      plat::kMbOk | plat::kMbIconWarning);
}
