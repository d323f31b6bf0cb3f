// The customers in alphabetical order with a cursor, for paging through them by
// name: record numbers (Nummer) and names, grown in steps of 256 entries. A
// reload refers to the names in the customer extract it came from
// (kunden_auszug.h), which converts a name when it is asked for; only the names
// that Update gives are kept here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAdresse;
class CKundenAuszug;
class CNamensSchluessel;

class CIdListe {
 public:
  static constexpr int kStep = 256;

  // 1, or 0 when the arrays cannot be had (the list is then empty with capacity
  // 0). The old entries go; every id becomes -1. 0 or less gives an empty list.
  int Allocate(int capacity);
  // Releases the arrays; count, capacity and cursor 0.
  void Free();
  // Rebuilds the list from "adress.dat", keeping the cursor on the same customer.
  // The names come sorted from the customer extract of the program run, in the
  // order Sort gives them.
  int Reload();
  // Adds a new customer or renames a known one, then sorts.
  int Update(const CAdresse& kunde);
  // 1 when removed (the cursor stays where it is), 0 when the id is not listed.
  int Remove(std::int32_t id);
  int IndexOf(std::int32_t id) const;
  // 1 with the cursor on the id; an id below 0 gives 1 with the cursor on entry 0,
  // an unknown id 0 with the cursor on entry 0.
  int Find(std::int32_t id);
  // The id at the cursor; -1 when the cursor is outside the list.
  std::int32_t GetCurrent() const;
  void First() { m_Cursor = 0; }
  void Prev();
  void Next();
  // Ascending order of the names without regard to case; equal names keep
  // their order.
  void Sort();

  int GetCount() const { return static_cast<int>(m_Entries.size()); }
  int GetCapacity() const { return m_Capacity; }
  int GetCursor() const { return m_Cursor; }
  std::string GetName(int index) const;
  std::int32_t GetId(int index) const;

 private:
  // A customer listed: its id and where its name is, the extract's customer of
  // that index (0 and above) or m_OwnNames[-1 - name].
  struct Entry {
    std::int32_t id;
    std::int32_t name;
  };

  std::string NameOf(const Entry& e) const;
  void SetName(Entry& e, const std::string& name);
  bool FoldedKeys(CNamensSchluessel& keys) const;
  void SortKeepingCursor();

  std::shared_ptr<const CKundenAuszug> m_Auszug;
  std::vector<Entry> m_Entries;
  std::vector<std::string> m_OwnNames;  // UTF-8
  int m_Capacity = 0;
  int m_Cursor = 0;
};
