// The data-folder reads of one output job, each made once.
#include "output/document_sources.h"

#include "data/text_liste.h"

CDocumentSources::CDocumentSources() { s_.HoldFile(); }

const std::string& CDocumentSources::Label(int k) {
  // at() throws for a k outside the label range, negative values included.
  std::optional<std::string>& label = labels_.at(static_cast<std::size_t>(k));
  // The optional tells unread from empty, so an empty label is not read again.
  if (!label) label = s_.GetRechnungFeldName(k);
  return *label;
}

const std::string& CDocumentSources::ClosingText(int i) {
  auto it = closing_.find(i);
  if (it == closing_.end()) it = closing_.emplace(i, CEndtextListe::LoadText(i)).first;
  return it->second;
}
