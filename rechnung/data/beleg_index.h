// Where each document in use lies in "rechnung.dat", with its customer, date,
// kind and number: one index for the program run, which the journal, the
// address, dunning and direct-debit views and the number check of a document
// share. Built by one scan that decodes the documents without their lines, but
// for those that the look-up building it wants, which the same scan reads whole
// and hands over. It answers only while the file's state holds it
// (CDatenDatei::FileState::Holds, checked under the file's guard): then from
// memory, or, in a new program or after another copy's change, from the side
// file written for that state (beleg_index_datei.h), which also gives number
// assignment what it needs. Where the state proves nothing (no shared count: a
// network share, a FAT or NTFS drive; a file changed within the last seconds,
// by this process too), the answer reads the record file, once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/datum.h"
#include "core/record_store.h"
#include "data/beleg_index_datei.h"

class CRecordFileCheck;
class CRechnung;

class CBelegIndex {
 public:
  using Visit = std::function<void(CRechnung&)>;
  using Restart = std::function<void()>;
  // Which documents a look-up wants, by customer, date and kind.
  using Wanted = std::function<bool(std::int32_t kunde, const CDatum& date, int typ)>;

  // Hands each document in use of the customer to the visitor, whole, in file
  // order. When a document read turns out to differ from the index (a writer
  // that does not count changed it), restart is called, the index built anew and
  // the documents handed over again from the first.
  void ForEachOfCustomer(std::int32_t kunde, const Visit& visit, const Restart& restart);
  // The same for the documents that are not quotes, dated von .. bis.
  void ForEachInPeriod(const CDatum& von, const CDatum& bis, const Visit& visit, const Restart& restart);
  // The same for every document that is not a quote.
  void ForEachInvoice(const Visit& visit, const Restart& restart);

  // Whether a document in use that is not a quote, outside slot `ausser` (-1:
  // none), carries the number, in the file as it is now. The caller may hold the
  // guard across the check and its write.
  bool NummerVergeben(std::int32_t nummer, int ausser);

  // The number of a new document as the editor proposes it: Extern becomes the
  // next free number from its value on (AssignExtern), under one hold of the
  // guard with the index brought up to date where the state proves it, so that
  // one read of the file (or none, where the index holds or its side file
  // serves) gives both the proposal and the number check at OK. 0 when no
  // number could be had.
  int NummerVorschlagen(CRechnung& r);

 private:
  using Entry = CBelegEintrag;

  // Whether the index holds the file: kept so (the side file is then written
  // for its state when it was written for another), or taken from the side file
  // (and number assignment with it).
  bool Trusted(const CRecordFileCheck& check);
  // The index from a scan of the file, kept (and written to the side file) when
  // the state proves it. With visit, the documents that wanted takes are read
  // whole by the same scan and handed to it.
  void Build(const CRecordFileCheck& check, const Wanted* wanted = nullptr, const Visit* visit = nullptr);
  // The side file for the state the index holds, when it was written for another.
  void WriteSideFile();
  std::vector<int> WantedSlots(const Wanted& wanted) const;
  // Reads the wanted documents at the slots; a document that no longer is what
  // the index says ends the reading (false).
  bool Read(const std::vector<int>& slots, const Wanted& wanted, const Visit& visit) const;
  // kunde: a look-up of that customer's documents, which the side file may answer.
  void ForEach(const Wanted& wanted, const Visit& visit, const Restart& restart,
               std::optional<std::int32_t> kunde = std::nullopt);

  CBelegEintraege entries_;  // in slot order
  CBelegNummern nummern_;    // of the invoices and credit notes
  std::optional<CDatenDatei::FileState> stand_;  // the state the index holds
  std::optional<CDatenDatei::FileState> side_;   // the state the side file was written or read for
};

// The index of "rechnung.dat" that this process keeps.
CBelegIndex& GetBelegIndex();
