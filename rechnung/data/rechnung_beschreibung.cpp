// The short description of a document in lists: its title, or the start of the
// names of its first lines after the kind.
#include <string>

#include "data/rechnung.h"
#include "platform/codec.h"
#include "res/strings.h"

namespace {

constexpr std::size_t kMaxChars = 39;

struct Layout {
  std::string prefix;
  int width;      // characters shared among the lines shown
  int max_lines;  // lines shown at most
};

Layout LayoutOf(int typ) {
  if (typ == CRechnung::kGutschrift) return {std::string(RechnungString(IDS_GUTSCHRIFT)) + " ", 23, 4};
  if (typ == CRechnung::kAngebot) return {std::string(RechnungString(IDS_ANGEBOT)) + " ", 23, 4};
  return {std::string(), 30, 5};
}

}  // namespace

std::string CRechnung::GetBeschreibung() const {
  if (!Name.empty()) return Name;
  const int lines = GetPostenAnzahl();
  if (lines == 0) return RechnungString(IDS_LEER);
  const Layout layout = LayoutOf(Typ);
  const int n = lines < layout.max_lines ? lines : layout.max_lines;
  const std::size_t piece = static_cast<std::size_t>(layout.width / n);
  std::string text = layout.prefix;
  for (int i = 0; i < n; ++i) {
    if (i > 0) text += ", ";
    text += plat::CutChars(Posten[i].Name, piece);
  }
  if (lines > n) text += ", ...";
  return plat::CutChars(text, kMaxChars);
}
