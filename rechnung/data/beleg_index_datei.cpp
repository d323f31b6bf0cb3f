// The side file of the document index. Layout (little-endian):
//   header, 56 bytes: "BIX2", record size, entry count, number count, tail count
//     (int32 each), sum of the tail bytes (FNV-1a), length and modification time
//     of the record file (int64 each), 1 when the change count follows (int32),
//     the change count (uint64), sum of the header bytes before it (FNV-1a);
//   the entries, 20 bytes each in slot order: slot, customer, date, kind, number;
//   the numbers, 8 bytes each in order: number, slot;
//   the tail, 20 bytes each as the entries, in the order written (kind -1: the
//     slot is no longer in use).
// A whole file is written to a new file that then replaces the old one. The tail
// grows in place: the entry behind the last, then the header that counts it, so
// a stop in between leaves a header that names the record file's state before
// (and never counts a half-written entry; the tail's sum tells a torn one). All
// writes and reads happen under the record file's guard.
#include "data/beleg_index_datei.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/record_store.h"
#include "data/rechnung.h"
#include "data/tables.h"

namespace {

constexpr char kMagic[4] = {'B', 'I', 'X', '2'};
constexpr std::size_t kEintragBytes = 20;
constexpr std::size_t kNummerBytes = 8;
constexpr std::uint32_t kSummeAnfang = 2166136261u;
// Numbers read at once where the search has narrowed down to them.
constexpr std::int64_t kBlock = 512;

std::string Pfad() { return g_RechnungDatei.GetPath() + ".idx"; }

std::uint32_t Summe(std::uint32_t h, const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

void Put32(unsigned char*& p, std::int32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void Put64(unsigned char*& p, std::int64_t v) {
  for (int i = 0; i < 8; ++i) *p++ = static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i));
}
std::int32_t Get32(const unsigned char*& p) {
  const std::uint32_t v = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                          std::uint32_t{p[3]} << 24;
  p += 4;
  return static_cast<std::int32_t>(v);
}
std::int64_t Get64(const unsigned char*& p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(*p++) << (8 * i);
  return static_cast<std::int64_t>(v);
}

void PutEintrag(unsigned char*& p, const CBelegEintrag& e) {
  Put32(p, e.slot);
  Put32(p, e.kunde);
  Put32(p, e.date.Pack());
  Put32(p, e.typ);
  Put32(p, e.ext);
}

CBelegEintrag GetEintrag(const unsigned char*& p) {
  CBelegEintrag e;
  e.slot = Get32(p);
  e.kunde = Get32(p);
  e.date.Unpack(Get32(p));
  e.typ = Get32(p);
  e.ext = Get32(p);
  return e;
}

// Whether the number check counts the document: in use and not a quote.
bool Gezaehlt(const CBelegEintrag& e) { return e.typ != CBelegEintrag::kFrei && e.typ != CRechnung::kAngebot; }

std::int64_t Slots(const plat::FileStamp& stamp) {
  const std::int64_t size = g_RechnungDatei.GetRecordSize();
  return (stamp.length + size - 1) / size;
}

std::pair<std::int32_t, int> NummerAt(const unsigned char* p) {
  const std::int32_t ext = Get32(p);
  return {ext, Get32(p)};
}

// Reads n items of kSize bytes a block at a time and hands each to take until it
// refuses one; false then or at a short read.
template <std::size_t kSize, class Take>
bool ReadEach(plat::File& file, std::int32_t n, Take take) {
  constexpr std::int32_t kItems = 2048;
  unsigned char block[kItems * kSize];
  for (std::int32_t from = 0; from < n; from += kItems) {
    const std::int32_t count = std::min(kItems, n - from);
    const std::size_t bytes = static_cast<std::size_t>(count) * kSize;
    if (file.Read(block, bytes) != bytes) return false;
    for (std::int32_t i = 0; i < count; ++i)
      if (!take(block + static_cast<std::size_t>(i) * kSize)) return false;
  }
  return true;
}

}  // namespace

void CBelegIndexDatei::Kodieren(const Kopf& kopf, unsigned char* bytes) {
  unsigned char* p = bytes;
  std::memcpy(p, kMagic, 4);
  p += 4;
  Put32(p, g_RechnungDatei.GetRecordSize());
  Put32(p, kopf.eintraege);
  Put32(p, kopf.nummern);
  Put32(p, kopf.tail);
  Put32(p, static_cast<std::int32_t>(kopf.tail_summe));
  Put64(p, kopf.stamp.length);
  Put64(p, kopf.stamp.mtime_ns);
  Put32(p, kopf.zaehler ? 1 : 0);
  Put64(p, static_cast<std::int64_t>(kopf.zaehler.value_or(0)));
  Put32(p, static_cast<std::int32_t>(Summe(kSummeAnfang, bytes, kKopfBytes - 4)));
}

std::optional<CBelegIndexDatei::Kopf> CBelegIndexDatei::Dekodieren(const unsigned char* bytes) {
  if (std::memcmp(bytes, kMagic, 4) != 0) return std::nullopt;
  const unsigned char* p = bytes + 4;
  const std::int32_t size = Get32(p);
  Kopf kopf;
  kopf.eintraege = Get32(p);
  kopf.nummern = Get32(p);
  kopf.tail = Get32(p);
  kopf.tail_summe = static_cast<std::uint32_t>(Get32(p));
  kopf.stamp.length = Get64(p);
  kopf.stamp.mtime_ns = Get64(p);
  const std::int32_t gezaehlt = Get32(p);
  const auto zaehler = static_cast<std::uint64_t>(Get64(p));
  if (gezaehlt == 1) kopf.zaehler = zaehler;
  const auto summe = static_cast<std::uint32_t>(Get32(p));
  if (summe != Summe(kSummeAnfang, bytes, kKopfBytes - 4) || size != g_RechnungDatei.GetRecordSize() || size <= 0 ||
      kopf.eintraege < 0 || kopf.nummern < 0 || kopf.nummern > kopf.eintraege || kopf.tail < 0 ||
      kopf.tail > kMaxTail || kopf.stamp.length < 0 || (gezaehlt != 0 && gezaehlt != 1))
    return std::nullopt;
  return kopf;
}

// A process without the change count takes the file on the stamp alone; one
// with it only when the file names the same count.
bool CBelegIndexDatei::Passt(const Kopf& kopf, const DateiStand& stand) {
  return kopf.stamp == stand.stamp && (!stand.zaehler || kopf.zaehler == stand.zaehler);
}

std::int64_t CBelegIndexDatei::NummernAnfang() const {
  return static_cast<std::int64_t>(kKopfBytes) + static_cast<std::int64_t>(kopf_.eintraege) * kEintragBytes;
}

std::int64_t CBelegIndexDatei::TailAnfang() const {
  return NummernAnfang() + static_cast<std::int64_t>(kopf_.nummern) * kNummerBytes;
}

bool CBelegIndexDatei::Schreiben(const CBelegEintraege& eintraege, const CBelegNummern& nummern,
                                 const DateiStand& stand) {
  stand_.reset();
  Kopf kopf;
  kopf.eintraege = static_cast<std::int32_t>(eintraege.size());
  kopf.nummern = static_cast<std::int32_t>(nummern.size());
  kopf.tail_summe = kSummeAnfang;
  kopf.stamp = stand.stamp;
  kopf.zaehler = stand.zaehler;
  std::vector<unsigned char> bytes(kKopfBytes + eintraege.size() * kEintragBytes + nummern.size() * kNummerBytes);
  Kodieren(kopf, bytes.data());
  unsigned char* p = bytes.data() + kKopfBytes;
  for (const CBelegEintrag& e : eintraege) PutEintrag(p, e);
  for (const auto& [ext, slot] : nummern) {
    Put32(p, ext);
    Put32(p, slot);
  }
  const std::string pfad = Pfad();
  const std::string neu = pfad + ".neu";
  try {
    plat::File file;
    file.Open(neu, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    file.Write(bytes.data(), bytes.size());
  } catch (const plat::FileException&) {
    plat::RemoveFile(neu);
    return false;
  }
  if (!plat::RenameFile(neu, pfad)) {
    plat::RemoveFile(neu);
    return false;
  }
  kopf_ = kopf;
  tail_.clear();
  letzte_.clear();
  stand_ = stand;
  return true;
}

std::optional<CBelegIndexDatei::Kopf> CBelegIndexDatei::OeffnenUndKopfLesen(plat::File& file) const {
  if (!file.TryOpen(Pfad(), plat::File::Access::Read, plat::File::Create::No)) return std::nullopt;
  unsigned char bytes[kKopfBytes];
  if (file.Read(bytes, kKopfBytes) != kKopfBytes) return std::nullopt;
  return Dekodieren(bytes);
}

bool CBelegIndexDatei::OeffnenWieBekannt(plat::File& file) const {
  if (!file.TryOpen(Pfad(), plat::File::Access::Read, plat::File::Create::No)) return false;
  unsigned char jetzt[kKopfBytes], bekannt[kKopfBytes];
  Kodieren(kopf_, bekannt);
  return file.Read(jetzt, kKopfBytes) == kKopfBytes && std::memcmp(jetzt, bekannt, kKopfBytes) == 0;
}

bool CBelegIndexDatei::Oeffnen(const DateiStand& stand) {
  stand_.reset();
  tail_.clear();
  letzte_.clear();
  try {
    plat::File file;
    const std::optional<Kopf> kopf = OeffnenUndKopfLesen(file);
    if (!kopf || !Passt(*kopf, stand)) return false;
    kopf_ = *kopf;
    const std::size_t tail_bytes = static_cast<std::size_t>(kopf_.tail) * kEintragBytes;
    if (file.Length() < TailAnfang() + static_cast<std::int64_t>(tail_bytes)) return false;
    std::vector<unsigned char> tail(tail_bytes);
    file.Seek(TailAnfang());
    if (file.Read(tail.data(), tail.size()) != tail.size()) return false;
    if (Summe(kSummeAnfang, tail.data(), tail.size()) != kopf_.tail_summe) return false;
    const std::int64_t slots = Slots(kopf_.stamp);
    const unsigned char* p = tail.data();
    for (std::int32_t i = 0; i < kopf_.tail; ++i) {
      const CBelegEintrag e = GetEintrag(p);
      if (e.slot < 0 || e.slot >= slots || e.typ < CBelegEintrag::kFrei) {
        tail_.clear();
        letzte_.clear();
        return false;
      }
      letzte_[e.slot] = tail_.size();
      tail_.push_back(e);
    }
  } catch (const plat::FileException&) {
    tail_.clear();
    letzte_.clear();
    return false;
  }
  stand_ = stand;
  return true;
}

// The file must still be the one this object opened: a copy may have written it
// whole since, for the same state, with the numbers elsewhere.
std::optional<bool> CBelegIndexDatei::NummerVergeben(std::int32_t nummer, int ausser) const {
  if (!stand_) return std::nullopt;
  for (const auto& [slot, i] : letzte_)
    if (slot != ausser && Gezaehlt(tail_[i]) && tail_[i].ext == nummer) return true;
  try {
    plat::File file;
    if (!OeffnenWieBekannt(file)) return std::nullopt;
    return InNummern(file, nummer, ausser);
  } catch (const plat::FileException&) {
    return std::nullopt;
  }
}

// Halves the range with single reads until a block is left, then reads the
// block: the first number at or above the one looked for and those after it.
bool CBelegIndexDatei::InNummern(plat::File& file, std::int32_t nummer, int ausser) const {
  const std::pair<std::int32_t, int> gesucht{nummer, INT_MIN};
  std::int64_t lo = 0, hi = kopf_.nummern;
  unsigned char bytes[kNummerBytes];
  while (hi - lo > kBlock) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    file.Seek(NummernAnfang() + mid * static_cast<std::int64_t>(kNummerBytes));
    if (file.Read(bytes, kNummerBytes) != kNummerBytes) throw plat::FileException(plat::FileCause::EndOfFile, Pfad());
    if (NummerAt(bytes) < gesucht) lo = mid + 1;
    else hi = mid;
  }
  for (std::int64_t from = lo; from < kopf_.nummern; from += kBlock) {
    const std::int64_t count = std::min<std::int64_t>(kBlock, kopf_.nummern - from);
    std::vector<unsigned char> block(static_cast<std::size_t>(count) * kNummerBytes);
    file.Seek(NummernAnfang() + from * static_cast<std::int64_t>(kNummerBytes));
    if (file.Read(block.data(), block.size()) != block.size())
      throw plat::FileException(plat::FileCause::EndOfFile, Pfad());
    for (std::int64_t i = 0; i < count; ++i) {
      const auto [ext, slot] = NummerAt(block.data() + i * static_cast<std::int64_t>(kNummerBytes));
      if (ext > nummer) return false;
      if (ext == nummer && slot != ausser && letzte_.count(slot) == 0) return true;
    }
  }
  return false;
}

// The entries and numbers are read a block at a time as they are taken, so that
// no copy of the whole file is made on the way.
bool CBelegIndexDatei::Laden(CBelegEintraege* eintraege, CBelegNummern* nummern) const {
  eintraege->clear();
  nummern->clear();
  if (!stand_) return false;
  // The entries, but those of the slots that the tail changed, rise by slot and
  // lie inside the file; so do the numbers by number.
  const std::int64_t slots = Slots(kopf_.stamp);
  std::vector<char> geaendert;  // the slots the tail changed (none without a tail)
  if (!tail_.empty()) {
    geaendert.assign(static_cast<std::size_t>(slots), 0);
    for (const CBelegEintrag& e : tail_) geaendert[static_cast<std::size_t>(e.slot)] = 1;
  }
  const auto bleibt = [&](int slot) { return geaendert.empty() || !geaendert[static_cast<std::size_t>(slot)]; };
  std::pair<std::int32_t, int> vorige{INT_MIN, INT_MIN};
  const auto take_eintrag = [&](const unsigned char* p) {
    const CBelegEintrag e = GetEintrag(p);
    const bool steigt = eintraege->empty() || e.slot > eintraege->back().slot;
    if (e.slot < 0 || e.slot >= slots || !steigt || e.typ < 0) return false;
    if (bleibt(e.slot)) eintraege->push_back(e);
    return true;
  };
  const auto take_nummer = [&](const unsigned char* p) {
    const auto n = NummerAt(p);
    if (n < vorige || n.second < 0 || n.second >= slots) return false;
    vorige = n;
    if (bleibt(n.second)) nummern->push_back(n);
    return true;
  };
  try {
    plat::File file;
    const std::optional<Kopf> kopf = OeffnenUndKopfLesen(file);
    if (!kopf || kopf->eintraege != kopf_.eintraege || kopf->nummern != kopf_.nummern || kopf->tail != kopf_.tail ||
        kopf->tail_summe != kopf_.tail_summe)
      return false;
    eintraege->reserve(static_cast<std::size_t>(kopf_.eintraege) + tail_.size());
    nummern->reserve(static_cast<std::size_t>(kopf_.nummern) + tail_.size());
    if (!ReadEach<kEintragBytes>(file, kopf_.eintraege, take_eintrag) ||
        !ReadEach<kNummerBytes>(file, kopf_.nummern, take_nummer))
      return false;
  } catch (const plat::FileException&) {
    return false;
  }
  // The tail's last change of each slot, merged in.
  std::vector<CBelegEintrag> neu;
  CBelegNummern neue_nummern;
  for (const auto& [slot, i] : letzte_) {
    if (tail_[i].typ == CBelegEintrag::kFrei) continue;
    neu.push_back(tail_[i]);
    if (Gezaehlt(tail_[i])) neue_nummern.emplace_back(tail_[i].ext, slot);
  }
  const auto nach_slot = [](const CBelegEintrag& a, const CBelegEintrag& b) { return a.slot < b.slot; };
  std::sort(neu.begin(), neu.end(), nach_slot);
  std::sort(neue_nummern.begin(), neue_nummern.end());
  const std::size_t alt = eintraege->size();
  eintraege->insert(eintraege->end(), neu.begin(), neu.end());
  std::inplace_merge(eintraege->begin(), eintraege->begin() + static_cast<std::ptrdiff_t>(alt), eintraege->end(),
                     nach_slot);
  const std::size_t alte_nummern = nummern->size();
  nummern->insert(nummern->end(), neue_nummern.begin(), neue_nummern.end());
  std::inplace_merge(nummern->begin(), nummern->begin() + static_cast<std::ptrdiff_t>(alte_nummern), nummern->end());
  return true;
}

// Only slot, customer and kind of each entry are decoded. The file must still be
// the one this object opened, as for the number check.
std::optional<std::vector<int>> CBelegIndexDatei::KundenSlots(std::int32_t kunde) const {
  if (!stand_) return std::nullopt;
  const std::int64_t slots = Slots(kopf_.stamp);
  std::vector<int> found;
  int vorige = -1;
  const auto take = [&](const unsigned char* p) {
    const std::int32_t slot = Get32(p), k = Get32(p);
    p += 4;  // the date
    const std::int32_t typ = Get32(p);
    if (slot <= vorige || slot >= slots || typ < 0) return false;
    vorige = slot;
    if (k == kunde && (letzte_.empty() || letzte_.count(slot) == 0)) found.push_back(slot);
    return true;
  };
  try {
    plat::File file;
    if (!OeffnenWieBekannt(file)) return std::nullopt;
    if (!ReadEach<kEintragBytes>(file, kopf_.eintraege, take)) return std::nullopt;
  } catch (const plat::FileException&) {
    return std::nullopt;
  }
  const std::size_t alt = found.size();
  for (const auto& [slot, i] : letzte_)
    if (tail_[i].typ != CBelegEintrag::kFrei && tail_[i].kunde == kunde) found.push_back(slot);
  std::sort(found.begin() + static_cast<std::ptrdiff_t>(alt), found.end());
  std::inplace_merge(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(alt), found.end());
  return found;
}

bool CBelegIndexDatei::Anhaengen(const CBelegEintrag& eintrag, const DateiStand& nach) {
  if (!stand_ || TailVoll()) return false;
  unsigned char bytes[kEintragBytes];
  unsigned char* p = bytes;
  PutEintrag(p, eintrag);
  Kopf kopf = kopf_;
  ++kopf.tail;
  kopf.tail_summe = Summe(kopf_.tail_summe, bytes, kEintragBytes);
  kopf.stamp = nach.stamp;
  kopf.zaehler = nach.zaehler;
  unsigned char alt[kKopfBytes], neu[kKopfBytes];
  Kodieren(kopf_, alt);
  Kodieren(kopf, neu);
  stand_.reset();
  try {
    plat::File file;
    if (!file.TryOpen(Pfad(), plat::File::Access::ReadWrite, plat::File::Create::No)) return false;
    // The file is still the one this object knows (no copy wrote it whole since).
    unsigned char jetzt[kKopfBytes];
    if (file.Read(jetzt, kKopfBytes) != kKopfBytes || std::memcmp(jetzt, alt, kKopfBytes) != 0) return false;
    file.Seek(TailAnfang() + static_cast<std::int64_t>(kopf_.tail) * static_cast<std::int64_t>(kEintragBytes));
    file.Write(bytes, kEintragBytes);
    file.Seek(0);
    file.Write(neu, kKopfBytes);
  } catch (const plat::FileException&) {
    return false;
  }
  kopf_ = kopf;
  letzte_[eintrag.slot] = tail_.size();
  tail_.push_back(eintrag);
  stand_ = nach;
  return true;
}
