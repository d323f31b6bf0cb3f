// The side file of the document index beside "rechnung.dat" ("rechnung.dat.idx"):
// the index as it was for one state of the record file, so that a new program,
// or another running copy after this one's write, need not scan the record file.
// It holds the documents in use in slot order, the numbers of those that are not
// quotes in order (so a number is looked up with a few reads, without loading the
// rest), and behind them a tail of later changes, each the new content of one
// slot: a write of this program extends the tail in place instead of writing the
// whole file again. The file is used only while the record file is in the state
// its header names; it is never the source of truth.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/datum.h"
#include "data/datei_stand.h"
#include "platform/file.h"

// One document of the index: where it lies and what the look-ups ask of it.
struct CBelegEintrag {
  int slot = 0;
  std::int32_t kunde = 0;
  CDatum date;
  int typ = 0;  // CRechnung::Typ; kFrei in the tail: the slot is no longer in use
  std::int32_t ext = 0;
  static constexpr int kFrei = -1;
};

// The entries of the index in slot order, and (Extern, slot) of the documents
// that are not quotes, sorted.
using CBelegEintraege = std::vector<CBelegEintrag>;
using CBelegNummern = std::vector<std::pair<std::int32_t, int>>;

class CBelegIndexDatei {
 public:
  // Changes the tail takes before the file is written whole again.
  static constexpr int kMaxTail = 4096;

  // Writes the whole index for the state, to a new file that then replaces the
  // old one; false when it could not be written (the index works without).
  bool Schreiben(const CBelegEintraege& eintraege, const CBelegNummern& nummern, const DateiStand& stand);
  // Opens the file when it was written for the state: header, length and tail
  // are checked, and header and tail kept for the look-ups below.
  bool Oeffnen(const DateiStand& stand);
  // The state the file was opened or written for (with this process's writes
  // then); none when it is not known to fit.
  const std::optional<DateiStand>& Stand() const { return stand_; }
  void Vergessen() { stand_.reset(); }
  bool TailVoll() const { return tail_.size() >= static_cast<std::size_t>(kMaxTail); }

  // Whether a document in use that is not a quote, outside slot ausser, carries
  // the number; none when the file could not be read.
  std::optional<bool> NummerVergeben(std::int32_t nummer, int ausser) const;
  // The whole index, the tail taken in; false when the file could not be read
  // or does not hold what its header says.
  bool Laden(CBelegEintraege* eintraege, CBelegNummern* nummern) const;
  // The slots of the customer's documents in use, rising, the tail taken in;
  // none when the file could not be read, is no longer the one opened, or does
  // not hold what its header says. Nothing else of the file is kept.
  std::optional<std::vector<int>> KundenSlots(std::int32_t kunde) const;
  // Adds the new content of one slot to the tail and names the state after the
  // write that made it: the entry is written behind the tail first, then the
  // header that counts it. False when the tail is full or the write failed.
  bool Anhaengen(const CBelegEintrag& eintrag, const DateiStand& nach);

 private:
  struct Kopf {
    std::int32_t eintraege = 0;
    std::int32_t nummern = 0;
    std::int32_t tail = 0;
    std::uint32_t tail_summe = 0;
    plat::FileStamp stamp;
    std::optional<std::uint64_t> zaehler;
  };
  static constexpr std::size_t kKopfBytes = 56;
  static void Kodieren(const Kopf& kopf, unsigned char* bytes);
  // The header of the bytes when they are one (magic, record size, counts and sum).
  static std::optional<Kopf> Dekodieren(const unsigned char* bytes);
  static bool Passt(const Kopf& kopf, const DateiStand& stand);
  std::int64_t NummernAnfang() const;
  std::int64_t TailAnfang() const;
  // Opens the file for reading and decodes its header; none when it cannot be
  // opened or holds no header. Throws plat::FileException.
  std::optional<Kopf> OeffnenUndKopfLesen(plat::File& file) const;
  // Opens the file for reading and reads its header: true when it is still the
  // header kept at the opening. Throws plat::FileException.
  bool OeffnenWieBekannt(plat::File& file) const;
  // Looks the number up among the numbers: whether a slot that the tail did not
  // change carries it. Throws plat::FileException.
  bool InNummern(plat::File& file, std::int32_t nummer, int ausser) const;

  std::optional<DateiStand> stand_;
  Kopf kopf_;
  std::vector<CBelegEintrag> tail_;
  std::unordered_map<int, std::size_t> letzte_;  // slot -> its last change in the tail
};
