// The short description of a document in lists: its title, or the start of the
// names of its first lines after the kind.
#include <string>
#include <string_view>

#include "data/rechnung.h"
#include "platform/codec.h"
#include "res/strings.h"

namespace {

constexpr std::size_t kMaxChars = 39;
constexpr int kMaxLines = 5;

struct Layout {
  const char* kind;  // the kind's name before the lines, or none
  int width;      // characters shared among the lines shown
  int max_lines;  // lines shown at most
};

Layout LayoutOf(int typ) {
  if (typ == CRechnung::kGutschrift) return {RechnungString(IDS_GUTSCHRIFT), 23, 4};
  if (typ == CRechnung::kAngebot) return {RechnungString(IDS_ANGEBOT), 23, 4};
  return {nullptr, 30, kMaxLines};
}

}  // namespace

// The pieces are measured first, so that the text is built in one allocation.
std::string CRechnung::GetBeschreibung() const {
  if (!Name.empty()) return Name;
  const int lines = GetPostenAnzahl();
  if (lines == 0) return RechnungString(IDS_LEER);
  const Layout layout = LayoutOf(Typ);
  const int n = lines < layout.max_lines ? lines : layout.max_lines;
  const std::size_t piece = static_cast<std::size_t>(layout.width / n);
  std::size_t lengths[kMaxLines];
  const std::string_view kind = layout.kind ? layout.kind : "";
  std::size_t total = layout.kind ? kind.size() + 1 : 0;
  for (int i = 0; i < n; ++i) {
    lengths[i] = plat::CutCharsLength(Posten[i].Name, piece);
    total += lengths[i] + (i > 0 ? 2 : 0);
  }
  if (lines > n) total += 5;
  std::string text;
  text.reserve(total);
  if (layout.kind) {
    text += kind;
    text += ' ';
  }
  for (int i = 0; i < n; ++i) {
    if (i > 0) text += ", ";
    text.append(Posten[i].Name, 0, lengths[i]);
  }
  if (lines > n) text += ", ...";
  text.resize(plat::CutCharsLength(text, kMaxChars));
  return text;
}
