// The customer record: firm or name, contact person, address, contact fields,
// group memberships, bank account, free fields and note, stored in "adress.dat".
//
// Stored form (1464 bytes): named part (53), Kundennummer (20), Anrede (1),
// Anrede2 (1), Name2 (40), GebDat (4), Strasse (40), Stadt (40), Land (1),
// kontakt 6 x 40, gruppen 100 bits in 13 bytes, Prozent (4), bank block (82),
// zusatz 3 x 40, Memo (400), Reserve (405).
#pragma once

#include <cstdint>
#include <string>

#include "core/bank_konto.h"
#include "core/datum.h"
#include "core/record.h"

class CAdresse : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 1464;
  static constexpr int kKundennummerSize = 20;
  static constexpr int kTextSize = 40;
  static constexpr int kKontaktCount = 6;
  static constexpr int kDescribedKontakte = 3;
  static constexpr int kGruppenCount = 100;
  static constexpr int kZusatzCount = 3;
  static constexpr int kMemoSize = 400;
  static constexpr int kReserveSize = 405;

  // Salutations of Anrede and Anrede2.
  enum : int { kHerr = 0, kFrau = 1, kFirma = 2 };
  // Kinds of GetFeldText.
  static constexpr int kFeldKinds = 20;

  CAdresse() { CAdresse::Init(); }

  void Init() override { Clear(); }
  void Clear();
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;
  void DescribeFields(CFieldList& list) override;
  void DeleteSelf() override { delete this; }

  std::string GetKundennummer() const { return Kundennummer; }
  std::string GetName2() const { return Name2; }
  std::string GetStrasse() const { return Strasse; }
  std::string GetStadt() const { return Stadt; }
  // i = 0 Telefon 1, 1 Telefon 2, 2 Fax, 3 Handy, 4 E-Mail, 5 Homepage; empty outside.
  std::string GetKontakt(int i) const;
  std::string GetZusatz(int i) const;  // i = 0 .. 2; empty outside
  std::string GetMemo() const { return Memo; }

  // The text of one field for panels, lists and exports; "Error" for a kind
  // outside 0 .. 19.
  std::string GetFeldText(int kind) const;
  // The smallest customer number at or above start that no customer in use
  // carries (by the leading digits of Kundennummer); 0 when none can be given.
  std::int32_t NextFreeKundennummer(std::int32_t start);
  // Whether the term occurs, without regard to case, in one of the searched
  // fields; an empty term matches.
  bool MatchFreeText(const std::string& term) const;

  bool IsInGruppe(int gruppe) const { return gruppe >= 0 && gruppe < kGruppenCount && gruppen[gruppe] != 0; }

  std::string Kundennummer;
  int Anrede;
  int Anrede2;
  std::string Name2;  // contact person
  CDatum GebDat;
  std::string Strasse;
  std::string Stadt;  // postcode and town
  int Land;           // index in the country list
  std::string kontakt[kKontaktCount];
  int gruppen[kGruppenCount];
  std::int32_t Prozent;
  CBankKonto Konto;
  std::string zusatz[kZusatzCount];
  std::string Memo;
  unsigned char Reserve[kReserveSize];
};

// The Name field of any named record.
inline std::string GetRecordNameField(const CNamedRecord& record) { return record.GetName(); }
