// What the customer lists keep of every customer in use in "adress.dat": the
// named part of each (Nummer, Extern, Name, Typ, Symbol) as a record list stores
// it, in file order, with its slot, and the order of the customers by name in
// which the customer index lists them. One extract serves every list made while
// the file's state holds it (checked under the file's guard). It comes from a
// side file beside the record file while that was written for the file as it is
// now, else from a scan, after which the side file is written again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record_store.h"

class CKundenAuszug {
 public:
  // A customer's named part as stored: Belegt, Nummer, Extern, Name (40 bytes of
  // 1252 with its terminator), Typ and Symbol.
  static constexpr int kTeilBytes = 53;

  int GetCount() const { return static_cast<int>(slots_.size()); }
  // Slots of the file when the extract was made, a partial last record included.
  int GetSlots() const { return file_slots_; }
  // The named parts of all customers, GetCount() of kTeilBytes each.
  const unsigned char* Teile() const { return teile_.data(); }
  std::int32_t GetNummer(int i) const;
  // The 1252 bytes of the name of customer i (at most 39).
  std::string_view Name1252(int i) const;
  // The customers (their indexes here) in the order of the customer index.
  const std::vector<int>& NachName() const { return nach_name_; }
  // The first customer with that Nummer; -1 when none.
  int IndexOf(std::int32_t nummer) const;

  // A scan of "adress.dat" as it is (under its guard when the caller has it).
  static CKundenAuszug AusDatei();
  // From the side file when it was written for the file in the state now;
  // nothing when it is missing, was written for another state, or is damaged in
  // any way (kunden_auszug_datei.cpp).
  static std::optional<CKundenAuszug> AusSeitendatei(const CDatenDatei::FileState& now);
  // Writes the side file for the state the extract was made at (the caller
  // holds the guard); a failure only costs the next program a scan.
  void Sichern(const CDatenDatei::FileState& stand) const;
  // Gives the store the number index that a scan fills on the way, by which a
  // customer is loaded without a scan of its own (the store checks each entry
  // when it reads the slot). For an extract from the side file.
  void NummernIndexFuellen() const;
  static std::string SeitendateiPfad();

 private:
  void Add(const unsigned char* teil, int slot);
  // The slots and the order by name from the side file, one customer at a time;
  // false when they are not what a scan of the file could give.
  bool TakeSlot(std::int32_t slot);
  bool TakeNext(std::int32_t i, std::vector<char>& named);
  void SortiereNachName();
  void Nummern();

  std::vector<unsigned char> teile_;
  std::vector<std::int32_t> slots_;
  std::vector<int> nach_name_;
  std::vector<std::pair<std::int32_t, int>> nummern_;  // (Nummer, index), sorted
  int file_slots_ = 0;
};

// The extracts of one program run: the one made last, kept while the state of
// "adress.dat" holds it.
class CKundenAuszuege {
 public:
  // The extract for the file as it is now. Where no state proves it (no shared
  // count), or when the scan ended early, it holds what was read and the next
  // call makes a new one.
  std::shared_ptr<const CKundenAuszug> Aktuell();

 private:
  std::shared_ptr<const CKundenAuszug> auszug_;
  std::optional<CDatenDatei::FileState> stand_;  // of auszug_, while it holds the file
};

// The customer extract of this program run.
std::shared_ptr<const CKundenAuszug> AktuellerKundenAuszug();
