// The alphabetical customer index.
#include "data/id_liste.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "data/adresse.h"
#include "data/kunden_auszug.h"
#include "data/namen_folge.h"
#include "platform/codec.h"

// Keeps customers as small entries of an id and a name reference, with a cursor for paging. Reload
// takes ids and order ready-made from the shared extract; Update and Remove then change the list
// in place, Update falling back on Reload when the capacity is used up. A reference of 0 or above
// points into the extract, a negative one into the list's own names, so the three are cleared
// together. Reload and Update look the current id up again after reordering, because the cursor is
// only a position.
int CIdListe::Allocate(int capacity) {
  Free();
  if (capacity <= 0) return 1;
  try {
    m_Entries.reserve(static_cast<std::size_t>(capacity));
  } catch (const std::bad_alloc&) {
    Free();
    return 0;
  }
  m_Capacity = capacity;
  return 1;
}

void CIdListe::Free() {
  m_Auszug.reset();
  m_Entries = {};
  m_OwnNames = {};
  m_Capacity = m_Cursor = 0;
}

int CIdListe::Reload() {
  // Read before Allocate, which clears entries and cursor; the -1 of an empty list later puts the
  // cursor on entry 0.
  const std::int32_t current = GetCurrent();
  std::shared_ptr<const CKundenAuszug> auszug = AktuellerKundenAuszug();
  // Leaves room for new customers: 300 slots give (300 / 256 + 1) * 256 = 512, and exactly 256
  // slots give 512 as well.
  if (!Allocate((auszug->GetSlots() / kStep + 1) * kStep)) return 0;
  m_Auszug = std::move(auszug);
  const std::vector<int>& folge = m_Auszug->NachName();
  const std::size_t count = std::min(folge.size(), static_cast<std::size_t>(m_Capacity));
  for (std::size_t k = 0; k < count; ++k) m_Entries.push_back({m_Auszug->GetNummer(folge[k]), folge[k]});
  Find(current);
  return 1;
}

int CIdListe::Update(const CAdresse& kunde) {
  const int index = IndexOf(kunde.Nummer);
  const std::string name = kunde.GetName();
  if (index < 0) {
    if (GetCount() >= m_Capacity) return Reload();
    // The 0 is a placeholder: being not negative, it makes SetName append an own name instead of
    // overwriting one that another entry uses.
    m_Entries.push_back({kunde.Nummer, 0});
    SetName(m_Entries.back(), name);
  } else {
    Entry& e = m_Entries[static_cast<std::size_t>(index)];
    if (NameOf(e) == name) return 1;
    SetName(e, name);
  }
  SortKeepingCursor();
  return 1;
}

int CIdListe::Remove(std::int32_t id) {
  const int index = IndexOf(id);
  if (index < 0) return 0;
  // The entry's own name, if it has one, stays in m_OwnNames, since erasing it would shift the
  // positions that other entries refer to.
  m_Entries.erase(m_Entries.begin() + index);
  return 1;
}

int CIdListe::IndexOf(std::int32_t id) const {
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    if (m_Entries[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int CIdListe::Find(std::int32_t id) {
  m_Cursor = 0;
  if (id < 0) return 1;
  const int index = IndexOf(id);
  if (index < 0) return 0;
  m_Cursor = index;
  return 1;
}

std::int32_t CIdListe::GetCurrent() const { return GetId(m_Cursor); }

void CIdListe::Prev() {
  if (m_Cursor > 0) --m_Cursor;
}

void CIdListe::Next() {
  if (m_Cursor < GetCount() - 1) ++m_Cursor;
}

std::string CIdListe::NameOf(const Entry& e) const {
  if (e.name < 0) return m_OwnNames[static_cast<std::size_t>(-1 - e.name)];
  std::string name;
  plat::AssignFromCp1252(name, m_Auszug->Name1252(e.name));
  return name;
}

// A name the entry keeps of its own is replaced in place.
void CIdListe::SetName(Entry& e, const std::string& name) {
  if (e.name < 0) {
    m_OwnNames[static_cast<std::size_t>(-1 - e.name)] = name;
    return;
  }
  m_OwnNames.push_back(name);
  // Taken after the append: the first own name gives -1, which reads back as index -1 - (-1) = 0,
  // the third -3, index 2.
  e.name = -static_cast<std::int32_t>(m_OwnNames.size());
}

// The names' sort keys, which compare exactly as CompareNoCase compares the
// names; false when a name holds a character that 1252 lacks (CompareNoCase
// sorts those after all others), which ToCp1252 alone turns into a "?". The
// extract's names are 1252 as stored.
bool CIdListe::FoldedKeys(CNamensSchluessel& keys) const {
  keys.Reserve(m_Entries.size());
  for (const Entry& e : m_Entries) {
    if (e.name >= 0) {
      keys.Add(m_Auszug->Name1252(e.name));
      continue;
    }
    const std::string& name = m_OwnNames[static_cast<std::size_t>(-1 - e.name)];
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      keys.Add(name);
      continue;
    }
    const std::string cp1252 = plat::ToCp1252(name);
    // Each character that 1252 lacks adds a question mark: a name with one of its own and one such
    // character counts 2 against 1, and Sort then compares the full names.
    if (std::count(cp1252.begin(), cp1252.end(), '?') != std::count(name.begin(), name.end(), '?')) return false;
    keys.Add(cp1252);
  }
  return true;
}

// A permutation of the entries ordered by name, then the entries rebuilt in that
// order; equal names keep their order. A list already in order stays as it is.
void CIdListe::Sort() {
  if (GetCount() < 2) return;
  std::vector<int> order(m_Entries.size());
  std::iota(order.begin(), order.end(), 0);
  CNamensSchluessel keys;
  if (FoldedKeys(keys)) {
    const auto less = [&keys](int a, int b) { return keys[a] < keys[b]; };
    if (std::is_sorted(order.begin(), order.end(), less)) return;
    std::stable_sort(order.begin(), order.end(), less);
  } else {
    std::vector<std::string> names;
    names.reserve(m_Entries.size());
    // Converted once up front, as the sort compares each name several times.
    for (const Entry& e : m_Entries) names.push_back(NameOf(e));
    std::stable_sort(order.begin(), order.end(), [&names](int a, int b) {
      return plat::CompareNoCase(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]) < 0;
    });
  }
  std::vector<Entry> sorted;
  sorted.reserve(m_Entries.size());
  for (int i : order) sorted.push_back(m_Entries[static_cast<std::size_t>(i)]);
  m_Entries = std::move(sorted);
}

std::string CIdListe::GetName(int index) const {
  return index >= 0 && index < GetCount() ? NameOf(m_Entries[static_cast<std::size_t>(index)]) : std::string();
}

std::int32_t CIdListe::GetId(int index) const {
  return index >= 0 && index < GetCount() ? m_Entries[static_cast<std::size_t>(index)].id : -1;
}

void CIdListe::SortKeepingCursor() {
  const std::int32_t current = GetCurrent();
  Sort();
  Find(current);
}
