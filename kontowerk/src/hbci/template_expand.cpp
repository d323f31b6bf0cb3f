// Template expansion. Texts are UTF-8 in the store and Windows-1252 in messages:
// each value is converted, then escaped.
#include "hbci/template_expand.h"

#include <string>

#include "core/message_sink.h"
#include "hbci/mem_file.h"
#include "hbci/variable_store.h"
#include "platform/codec.h"

namespace {

// Writes one variable; false when the store has none of that name.
bool WriteVariable(std::string_view name, CHbciVariableStore& store, MemFile& out) {
  const CHbciVariable& var = store.Find(name);
  switch (var.Kind()) {
    case CHbciVariable::kUnset:
      ShowStandardMessage("Variable nicht gefunden:\n" + std::string(name), plat::kMbOk | plat::kMbIconError);
      return false;
    case CHbciVariable::kBinary:
      var.WriteEncoded(out);
      return true;
    default:
      // The security date and time carries its own separators ("1:date:time").
      if (name == "zeitstempel") out.Write(plat::ToCp1252(var.Text()));
      else out.Write(var.GetEscaped().View());
      return true;
  }
}

}  // namespace

int ExpandTemplate(std::string_view templ, CHbciVariableStore& store, MemFile& out) {
  std::string_view rest = templ;
  while (!rest.empty()) {
    std::size_t open = rest.find('<');
    if (open != 0) {
      std::size_t len = open == std::string_view::npos ? rest.size() : open;
      out.Write(rest.substr(0, len));
      rest.remove_prefix(len);
      continue;
    }
    std::size_t close = rest.find('>');
    if (close == std::string_view::npos) break;
    if (!WriteVariable(rest.substr(1, close - 1), store, out)) return 0;
    rest.remove_prefix(close + 1);
  }
  return 1;
}
