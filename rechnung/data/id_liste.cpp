// The alphabetical customer index.
#include "data/id_liste.h"

#include <algorithm>
#include <memory>
#include <new>
#include <numeric>

#include "data/adresse.h"
#include "data/kunden_auszug.h"
#include "data/namen_folge.h"
#include "platform/codec.h"

int CIdListe::Allocate(int capacity) {
  Free();
  if (capacity <= 0) return 1;
  try {
    m_Names.assign(static_cast<std::size_t>(capacity), std::string());
    m_Ids.assign(static_cast<std::size_t>(capacity), -1);
  } catch (const std::bad_alloc&) {
    Free();
    return 0;
  }
  m_Capacity = capacity;
  return 1;
}

void CIdListe::Free() {
  m_Names = {};
  m_Ids = {};
  m_Count = m_Capacity = m_Cursor = 0;
}

int CIdListe::Reload() {
  const std::int32_t current = GetCurrent();
  const std::shared_ptr<const CKundenAuszug> auszug = AktuellerKundenAuszug();
  if (!Allocate((auszug->GetSlots() / kStep + 1) * kStep)) return 0;
  const std::vector<int>& folge = auszug->NachName();
  std::string name;  // converted here, so each name keeps only the room it needs
  for (std::size_t k = 0; k < folge.size() && m_Count < m_Capacity; ++k, ++m_Count) {
    plat::AssignFromCp1252(name, auszug->Name1252(folge[k]));
    m_Names[static_cast<std::size_t>(m_Count)] = name;
    m_Ids[static_cast<std::size_t>(m_Count)] = auszug->GetNummer(folge[k]);
  }
  Find(current);
  return 1;
}

int CIdListe::Update(const CAdresse& kunde) {
  const int index = IndexOf(kunde.Nummer);
  if (index < 0) {
    if (m_Count >= m_Capacity) return Reload();
    Append(kunde.GetName(), kunde.Nummer);
  } else {
    std::string& name = m_Names[static_cast<std::size_t>(index)];
    if (name == kunde.GetName()) return 1;
    name = kunde.GetName();
  }
  SortKeepingCursor();
  return 1;
}

int CIdListe::Remove(std::int32_t id) {
  const int index = IndexOf(id);
  if (index < 0) return 0;
  const auto at = static_cast<std::size_t>(index);
  const auto end = static_cast<std::size_t>(m_Count);
  std::move(m_Names.begin() + static_cast<std::ptrdiff_t>(at) + 1, m_Names.begin() + static_cast<std::ptrdiff_t>(end),
            m_Names.begin() + static_cast<std::ptrdiff_t>(at));
  std::move(m_Ids.begin() + static_cast<std::ptrdiff_t>(at) + 1, m_Ids.begin() + static_cast<std::ptrdiff_t>(end),
            m_Ids.begin() + static_cast<std::ptrdiff_t>(at));
  --m_Count;
  m_Names[static_cast<std::size_t>(m_Count)].clear();
  m_Ids[static_cast<std::size_t>(m_Count)] = -1;
  return 1;
}

int CIdListe::IndexOf(std::int32_t id) const {
  for (int i = 0; i < m_Count; ++i) {
    if (m_Ids[static_cast<std::size_t>(i)] == id) return i;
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
  if (m_Cursor < m_Count - 1) ++m_Cursor;
}

// The names' sort keys, which compare exactly as CompareNoCase compares the
// names; false when a name holds a character that 1252 lacks (CompareNoCase
// sorts those after all others), which ToCp1252 alone turns into a "?".
bool CIdListe::FoldedKeys(CNamensSchluessel& keys) const {
  keys.Reserve(static_cast<std::size_t>(m_Count));
  for (int i = 0; i < m_Count; ++i) {
    const std::string& name = m_Names[static_cast<std::size_t>(i)];
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      keys.Add(name);
      continue;
    }
    const std::string cp1252 = plat::ToCp1252(name);
    if (std::count(cp1252.begin(), cp1252.end(), '?') != std::count(name.begin(), name.end(), '?')) return false;
    keys.Add(cp1252);
  }
  return true;
}

// A permutation of the entries ordered by name, then both arrays rebuilt in that
// order; equal names keep their order. A list already in order stays as it is.
void CIdListe::Sort() {
  if (m_Count < 2) return;
  std::vector<int> order(static_cast<std::size_t>(m_Count));
  std::iota(order.begin(), order.end(), 0);
  CNamensSchluessel keys;
  if (FoldedKeys(keys)) {
    const auto less = [&keys](int a, int b) { return keys[a] < keys[b]; };
    if (std::is_sorted(order.begin(), order.end(), less)) return;
    std::stable_sort(order.begin(), order.end(), less);
  } else {
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
      return plat::CompareNoCase(m_Names[static_cast<std::size_t>(a)], m_Names[static_cast<std::size_t>(b)]) < 0;
    });
  }
  std::vector<std::string> names(m_Names.size());
  std::vector<std::int32_t> ids(m_Ids.size(), -1);
  for (std::size_t i = 0; i < order.size(); ++i) {
    names[i] = std::move(m_Names[static_cast<std::size_t>(order[i])]);
    ids[i] = m_Ids[static_cast<std::size_t>(order[i])];
  }
  m_Names = std::move(names);
  m_Ids = std::move(ids);
}

std::string CIdListe::GetName(int index) const {
  return index >= 0 && index < m_Count ? m_Names[static_cast<std::size_t>(index)] : std::string();
}

std::int32_t CIdListe::GetId(int index) const {
  return index >= 0 && index < m_Count ? m_Ids[static_cast<std::size_t>(index)] : -1;
}

void CIdListe::Append(const std::string& name, std::int32_t id) {
  m_Names[static_cast<std::size_t>(m_Count)] = name;
  m_Ids[static_cast<std::size_t>(m_Count)] = id;
  ++m_Count;
}

void CIdListe::SortKeepingCursor() {
  const std::int32_t current = GetCurrent();
  Sort();
  Find(current);
}
