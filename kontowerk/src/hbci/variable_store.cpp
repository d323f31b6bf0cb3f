// Variable table of one dialog.
#include "hbci/variable_store.h"

#include "platform/codec.h"

void CHbciVariableStore::Reset() {
  for (auto& v : vars_) v.Free();
  spare_.MakeUnset();
}

CHbciVariable& CHbciVariableStore::Spare() {
  // A caller may have written into the spare; a miss must still read as unset.
  spare_.MakeUnset();
  return spare_;
}

CHbciVariable& CHbciVariableStore::Find(std::string_view name) {
  if (!name.empty()) {
    for (auto& v : vars_) {
      if (!v.Name().empty() && plat::EqualsNoCase(v.Name(), name)) return v;
    }
  }
  return Spare();
}

CHbciVariable& CHbciVariableStore::Get(std::string_view name) {
  if (name.empty()) return Spare();
  CHbciVariable& found = Find(name);
  if (&found != &spare_) return found;
  for (auto& v : vars_) {
    if (v.Name().empty()) {
      v.Free();
      v.SetName(name);
      v.Clear();
      return v;
    }
  }
  return Spare();
}

CHbciVariable& CHbciVariableStore::GetAt(int index) {
  if (index < 0 || index >= kSize) return Spare();
  return vars_[static_cast<std::size_t>(index)];
}
