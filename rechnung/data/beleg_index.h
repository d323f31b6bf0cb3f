// Where each document in use lies in "rechnung.dat", with its customer, date,
// kind and number: one index for the program run, which the journal, the
// address, dunning and direct-debit views and the number check of a document
// share. Built by one scan that decodes the documents without their lines. It
// answers only while the file's state holds it (CDatenDatei::FileState::Holds,
// checked under the file's guard): then from memory, or, in a new program or
// after another copy's change, from the side file written for that state
// (beleg_index_datei.h). Where the state proves nothing (no shared count: a
// network share, a FAT or NTFS drive; a file changed within the last seconds,
// by this process too), the answer reads the record file.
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


 private:
  using Entry = CBelegEintrag;
  using Wanted = std::function<bool(std::int32_t kunde, const CDatum& date, int typ)>;

  // Whether the index holds the file: kept so (the side file is then written
  // for its state when it was written for another), or taken from the side file.
  bool Trusted(const CRecordFileCheck& check);
  // The index from a scan of the file, kept (and written to the side file) when
  // the state proves it.
  void Build(const CRecordFileCheck& check);
  std::vector<int> WantedSlots(const Wanted& wanted) const;
  // Reads the wanted documents at the slots; a document that no longer is what
  // the index says is passed over, or ends the reading (false) when
  // stop_when_stale.
  bool Read(const std::vector<int>& slots, const Wanted& wanted, const Visit& visit, bool stop_when_stale) const;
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
