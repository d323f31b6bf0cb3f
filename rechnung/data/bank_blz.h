// One entry of the bank-code directory "bankblz.dat" in the program folder: the
// 8-digit German bank code as Nummer, the bank's name and its place.
//
// Stored form (65 bytes): numbered part (9), bank name (28), place (28).
#pragma once

#include <string>

#include "core/record.h"
#include "core/record_store.h"

class CBankBlz : public CNumberedRecord {
 public:
  static constexpr int kStoredSize = 65;
  static constexpr int kTextSize = 28;  // at most 27 characters

  CBankBlz() { CBankBlz::Init(); }

  void Init() override { Clear(); }
  void Clear();
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;

  std::string Bank;  // name of the bank
  std::string Ort;   // place
};

// The bank-code table: a store whose file lies in the program folder.
class CBankBlzDatei : public CDatenDatei {
 public:
  CBankBlzDatei();
  std::string GetPath() const override;
};
