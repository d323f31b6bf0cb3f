// Fixtures for store tests: a temporary folder, a store kept in it, and a named
// record class with one amount and one date behind the base fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/datum.h"
#include "core/record.h"
#include "core/record_store.h"
#include "core/record_stream.h"
#include "platform/file.h"
#include "testsupport/temp_dir.h"

using testsupport::TempDir;

// A store whose file lies in a given folder.
class FolderStore : public CDatenDatei {
 public:
  explicit FolderStore(std::string folder) : folder_(std::move(folder)) { SetLockTiming(5, 200); }
  std::string GetPath() const override { return folder_ + "/" + GetFileName(); }

 private:
  std::string folder_;
};

// 53 base bytes + 4 amount + 4 date = 61 bytes.
class Item : public CNamedRecord {
 public:
  static constexpr int kSize = 61;
  explicit Item(CDatenDatei* store = nullptr) : store_(store) { Item::Init(); }
  void Init() override {
    CNamedRecord::Init();
    Betrag = 0;
    Datum = CDatum();
  }
  void Serialize(CRecordStream& s) override {
    CNamedRecord::Serialize(s);
    s.ExchangeInt(Betrag);
    s.ExchangeDate(Datum);
  }
  CDatenDatei* GetStore() const override { return store_; }

  std::int32_t Betrag;
  CDatum Datum;

 private:
  CDatenDatei* store_;
};

// An item store in the folder, sized and checked like the table objects do it.
class ItemStore : public FolderStore {
 public:
  explicit ItemStore(const std::string& folder, const std::string& name = "items.dat", int keep = 0, int at_end = 0)
      : FolderStore(folder) {
    SetControlSize(Item::kSize);
    Item proto;
    Setup(proto, 1024, name, keep, at_end);
  }
};

// The raw bytes of a file.
inline std::vector<unsigned char> FileBytes(const std::string& path) {
  plat::File f;
  f.Open(path, plat::File::Access::Read);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(f.Length()));
  f.Read(bytes.data(), bytes.size());
  return bytes;
}
