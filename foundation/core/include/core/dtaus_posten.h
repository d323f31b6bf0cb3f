// One payment of a DTAUS payment file: the other party's account, the amount and
// the purpose. Kept only in the item list of its file, never in a record store.
//
// Stored form (147 bytes): numbered base (9), bank account block (82), document
// type (1), reference kind digit (1), amount in cents (int32), reference text (50).
#pragma once

#include <string>

#include "core/bank_konto.h"
#include "core/record.h"

class CDtausPosten : public CNumberedRecord {
 public:
  static constexpr int kStoredSize = 147;
  static constexpr int kTextSize = 50;        // at most 49 characters
  static constexpr int kReferenceChars = 54;  // longest purpose of a payment

  CDtausPosten() { CDtausPosten::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;

  const std::string& GetText() const { return Text; }
  // The purpose: for document types 1..7 "AP", the type's letter (A K V B T X P),
  // the kind digit, Nummer (0 when negative) and a blank before the text, all cut to
  // 54 characters; otherwise the text alone.
  std::string BuildReference() const;

  CBankKonto Konto;   // payer of a debit, payee of a transfer
  int Belegart = 0;   // document type 0..7 (0 = none)
  int Kennziffer = 0; // reference kind digit 0..4
  double Betrag = 0;  // amount
  std::string Text;   // reference text (UTF-8)
};
