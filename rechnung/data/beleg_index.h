// Where each document in use lies in "rechnung.dat", with its customer, date,
// kind and number: one index for the program run, which the journal, the
// address view, the dunning view and the number check of a new document share.
// Built by one scan that decodes the documents without their lines; trusted only
// while the file's state is unchanged since (checked under the file's guard). A
// document this process saves, appends or deletes is taken in when that write
// was the file's only change, so the index is extended instead of built anew; the
// side file beside the record file (beleg_index_datei.h) is extended the same
// way, so that the next program, or another running copy after this one's write,
// takes the index from there. The number check reads the side file's numbers
// alone and loads no more of it; so does a look-up of one customer's documents
// with the side file's entries while the index is not current.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/datum.h"
#include "data/beleg_index_datei.h"
#include "data/datei_stand.h"

class CDateiStandPruefung;
class CRechnung;

class CBelegIndex {
 public:
  using Visit = std::function<void(CRechnung&)>;
  using Restart = std::function<void()>;

  // Hands each document in use of the customer to the visitor, whole, in file
  // order. When a document read turns out to differ from the index (another
  // copy changed it within one tick of the clock), restart is called, the index
  // built anew and the documents handed over again from the first. While the
  // index is not current, the side file names the documents when it fits.
  void ForEachOfCustomer(std::int32_t kunde, const Visit& visit, const Restart& restart);
  // The same for the documents that are not quotes, dated von .. bis.
  void ForEachInPeriod(const CDatum& von, const CDatum& bis, const Visit& visit, const Restart& restart);
  // The same for every document that is not a quote.
  void ForEachInvoice(const Visit& visit, const Restart& restart);

  // Whether a document in use that is not a quote, outside slot `ausser` (-1:
  // none), carries the number. Without the guard or a complete scan the answer
  // comes from a scan of the file as it is.
  bool NummerVergeben(std::int32_t nummer, int ausser);

  // After this process wrote the document at its Dnr (saved, appended, deleted):
  // the index and the side file take it in when that write was the only change
  // of the file since they were last current, else the index is built at the
  // next look-up.
  void Geschrieben(const CRechnung& r);
  // Writes the side file whole while the index is current and the side file is
  // not known to fit.
  void Sichern();

 private:
  using Entry = CBelegEintrag;
  using Wanted = std::function<bool(std::int32_t kunde, const CDatum& date, int typ)>;

  // Current without a scan: unchanged since, or taken from the side file.
  bool Trusted(const CDateiStandPruefung& pruefung);
  // The index from a scan of the file; written to the side file when complete.
  void Build(const CDateiStandPruefung& pruefung);
  // The answer of the side file, opened for the state when it is not open for it.
  std::optional<bool> SeitenAntwort(const DateiStand& now, std::int32_t nummer, int ausser);
  // The index from the side file when it was written for the state; false leaves
  // the index empty.
  bool LoadSide(const DateiStand& now);
  // The customer's slots from the side file, opened for the state when it is
  // not open for it; none when it does not fit.
  std::optional<std::vector<int>> SeitenSlots(const DateiStand& now, std::int32_t kunde);
  // Takes this process's write of r into the side file (tail full: writes it
  // whole from the index, loaded from the side file first when it is not current).
  void FollowSide(const Entry& e, const DateiStand& vorher, const DateiStand& now);
  void Put(const Entry& e);
  void Remove(int slot);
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
  std::optional<DateiStand> stand_;
  CBelegIndexDatei side_;
};

// The index of "rechnung.dat" that this process keeps.
CBelegIndex& GetBelegIndex();
