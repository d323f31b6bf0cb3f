// Where each document in use lies in "rechnung.dat", with its customer, date,
// kind and number: one index for the program run, which the journal, the
// address view, the dunning view and the number check of a new document share.
// Built by one scan that decodes the documents without their lines; trusted only
// while the file is unchanged since (checked under the file's guard). A document
// this process saves, appends or deletes is taken in when that write was the
// file's only change, so the index is extended instead of built anew; a change
// by another running copy makes the next look-up build it again, or take it from
// the side file that copy wrote beside the record file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/datum.h"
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
  // built anew and the documents handed over again from the first.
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
  // the index takes it in when that write was the only change of the file since
  // the index was last current, else it is built at the next look-up.
  void Geschrieben(const CRechnung& r);
  // Writes the side file beside "rechnung.dat" while the index is current, so
  // that the next program, or another running copy after this one's append,
  // takes the index from there instead of scanning the record file. The side
  // file is used only while the record file's length and modification time are
  // those it was written for.
  void Sichern();

 private:
  struct Entry {
    int slot;
    std::int32_t kunde;
    CDatum date;
    int typ;
    std::int32_t ext;
  };
  using Wanted = std::function<bool(std::int32_t kunde, const CDatum& date, int typ)>;

  // Makes the index current under the guard that the caller holds; false when
  // it is not (no guard, or the scan ended early), then it holds what was read.
  bool MakeCurrent(const CDateiStandPruefung& pruefung);
  // Current without a scan: unchanged since, or taken from the side file.
  bool Trusted(const CDateiStandPruefung& pruefung);
  // The index from a scan of the file; written to the side file when complete.
  void Build(const CDateiStandPruefung& pruefung);
  // The index from the side file when it was written for the file's state now
  // (beleg_index_datei.cpp); false leaves the index empty.
  bool LoadSide(const DateiStand& now);
  void SaveSide() const;
  void Put(const Entry& e);
  void Remove(int slot);
  // Reads the wanted documents; a document that no longer is what the index
  // says is passed over, or ends the reading (false) when stop_when_stale.
  bool Read(const Wanted& wanted, const Visit& visit, bool stop_when_stale) const;
  void ForEach(const Wanted& wanted, const Visit& visit, const Restart& restart);

  std::vector<Entry> entries_;                       // in slot order
  std::vector<std::pair<std::int32_t, int>> nummern_;  // (Extern, slot) of the invoices, sorted
  std::optional<DateiStand> stand_;
};

// The index of "rechnung.dat" that this process keeps.
CBelegIndex& GetBelegIndex();
