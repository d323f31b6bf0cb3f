// The bank account block that addresses, payments, direct-debit orders and payment
// files carry: bank code, account number, holder and bank name.
//
// Stored form (82 bytes, 1252, zero-padded): bytes 0-9 the first 10 characters of
// Blz, 10-21 Kto, 22-51 Inhaber, 52-79 Bank, 80-81 characters 11 and 12 of Blz.
#pragma once

#include <string>

class CFieldList;
class CRecordStream;

class CBankKonto {
 public:
  static constexpr int kStoredSize = 82;
  // Field sizes including the terminator: a field keeps at most size - 1 characters.
  static constexpr int kBlzSize = 12;
  static constexpr int kKtoSize = 12;
  static constexpr int kInhaberSize = 30;
  static constexpr int kBankSize = 28;

  CBankKonto() { Init(); }

  void Init();
  void Serialize(CRecordStream& stream);
  void DescribeFields(CFieldList& list);

  const std::string& GetBlz() const { return Blz; }
  const std::string& GetKto() const { return Kto; }
  const std::string& GetInhaber() const { return Inhaber; }
  const std::string& GetBank() const { return Bank; }
  // Both keep only the digits 0-9 among the first 11 characters of the text.
  void SetBlz(const std::string& text);
  void SetKto(const std::string& text);

  std::string Blz;      // digits only
  std::string Kto;      // digits only
  std::string Inhaber;  // UTF-8, stored with at most 29 characters
  std::string Bank;     // UTF-8, stored with at most 27 characters
};
