// Parsed segments and messages.
#include "hbci/segment.h"

#include "platform/codec.h"

// Stores a segment's components in one flat list, each tagged with its data element number, and
// finds them again by element and component. Components of one element must be added one after
// another, because IndexOf relies on them being neighbours. Messages look segments up by position
// or by name.
void CHbciSegment::AddText(int element, std::string_view text) {
  if (IsFull()) return;
  components_.emplace_back();
  components_.back().SetElement(element);
  components_.back().SetText(text);
}

void CHbciSegment::AddBinary(int element, std::string_view bytes) {
  if (IsFull()) return;
  components_.emplace_back();
  components_.back().SetElement(element);
  components_.back().SetBinary(bytes);
}

int CHbciSegment::IndexOf(int element, int component) const {
  if (component < 1) return -1;
  // Finds the element's first component, then steps component - 1 further and checks that the run
  // still belongs to it. With elements 1, 2, 2, 3, the call (2, 2) gives index 2, while (2, 3)
  // lands on element 3 and gives -1.
  for (int i = 0; i < ComponentCount(); ++i) {
    if (components_[static_cast<std::size_t>(i)].Element() != element) continue;
    int last = i + component - 1;
    if (last >= ComponentCount()) return -1;
    for (int j = i; j <= last; ++j) {
      if (components_[static_cast<std::size_t>(j)].Element() != element) return -1;
    }
    return last;
  }
  return -1;
}

const CHbciVariable& CHbciSegment::GetElement(int element, int component) const {
  int i = IndexOf(element, component);
  return i < 0 ? spare_ : components_[static_cast<std::size_t>(i)];
}

bool CHbciSegment::HasElement(int element, int component) const { return IndexOf(element, component) >= 0; }

CHbciSegment& CHbciMessage::GetSegment(int index) {
  if (index < 0 || index >= Count()) {
    // Callers get a writable reference, so the spare is emptied on each miss to drop what an
    // earlier caller wrote.
    spare_ = CHbciSegment();
    return spare_;
  }
  return segments_[static_cast<std::size_t>(index)];
}

int CHbciMessage::FindSegment(std::string_view name, int reference) const {
  for (int i = 0; i < Count(); ++i) {
    const CHbciSegment& s = segments_[static_cast<std::size_t>(i)];
    if (plat::EqualsNoCase(s.name, name) && (reference == -1 || s.reference == reference)) return i;
  }
  return -1;
}

// The pointer leads into the segment list, so it must not be used after a Resize.
const CHbciSegment* CHbciMessage::Find(std::string_view name, int reference) const {
  int i = FindSegment(name, reference);
  return i < 0 ? nullptr : &segments_[static_cast<std::size_t>(i)];
}
