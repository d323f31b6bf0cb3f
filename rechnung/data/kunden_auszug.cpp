// The customer extract: made by a scan, or taken from the side file, and kept
// for the program run while "adress.dat" is unchanged.
#include "data/kunden_auszug.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "core/record.h"
#include "core/record_file_check.h"
#include "core/record_store.h"
#include "core/record_stream.h"
#include "data/namen_folge.h"
#include "data/tables.h"
#include "platform/little_endian.h"

namespace {

constexpr int kNameAt = 9;  // behind Belegt, Nummer and Extern

}  // namespace

std::int32_t CKundenAuszug::GetNummer(int i) const {
  return plat::LoadLE<std::int32_t>(teile_.data() + static_cast<std::size_t>(i) * kTeilBytes + 1);
}

std::string_view CKundenAuszug::Name1252(int i) const {
  const char* name = reinterpret_cast<const char*>(teile_.data()) + static_cast<std::size_t>(i) * kTeilBytes + kNameAt;
  const void* end = std::memchr(name, 0, CNamedRecord::kNameBytes - 1);
  return std::string_view(name, end ? static_cast<std::size_t>(static_cast<const char*>(end) - name)
                                    : CNamedRecord::kNameBytes - 1);
}

int CKundenAuszug::IndexOf(std::int32_t nummer) const {
  const auto it = std::lower_bound(nummern_.begin(), nummern_.end(),
                                   std::make_pair(nummer, std::numeric_limits<int>::min()));
  return it != nummern_.end() && it->first == nummer ? it->second : -1;
}

// Only the named parts are decoded; each is stored again as a record list keeps
// it (a name of more than 39 characters has been cut by the scan's repair).
CKundenAuszug CKundenAuszug::AusDatei() {
  CKundenAuszug auszug;
  auszug.file_slots_ = g_AdressDatei.GetRecordCount();
  CNamedRecord kunde;
  CRecordStream stream(kTeilBytes, CRecordStream::kStore);
  while (g_AdressDatei.ScanNext(kunde, nullptr, 0)) {
    stream.Restart(CRecordStream::kStore);
    kunde.Serialize(stream);
    auszug.Add(stream.GetBuffer(), kunde.Dnr);
  }
  auszug.SortiereNachName();
  auszug.Nummern();
  return auszug;
}

void CKundenAuszug::Add(const unsigned char* teil, int slot) {
  teile_.insert(teile_.end(), teil, teil + kTeilBytes);
  slots_.push_back(slot);
}

// Equal names keep their file order, as the customer index's sort leaves them.
void CKundenAuszug::SortiereNachName() {
  CNamensSchluessel keys;
  keys.Reserve(slots_.size());
  for (int i = 0; i < GetCount(); ++i) keys.Add(Name1252(i));
  nach_name_.resize(slots_.size());
  std::iota(nach_name_.begin(), nach_name_.end(), 0);
  std::stable_sort(nach_name_.begin(), nach_name_.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
}

void CKundenAuszug::Nummern() {
  nummern_.clear();
  nummern_.reserve(slots_.size());
  for (int i = 0; i < GetCount(); ++i) nummern_.emplace_back(GetNummer(i), i);
  // Slots are mostly taken in the order of the numbers.
  if (!std::is_sorted(nummern_.begin(), nummern_.end())) std::sort(nummern_.begin(), nummern_.end());
}

void CKundenAuszug::NummernIndexFuellen() const {
  if (g_AdressDatei.IsIndexValid()) return;
  CNumberedRecord slot;
  for (int s = 0, k = 0; s < file_slots_; ++s) {
    const bool used = k < GetCount() && slots_[static_cast<std::size_t>(k)] == s;
    slot.Dnr = s;
    slot.Belegt = used ? 1 : 0;
    slot.Nummer = used ? GetNummer(k++) : 0;
    if (!g_AdressDatei.SetIndexEntry(slot)) return;
  }
}

std::shared_ptr<const CKundenAuszug> CKundenAuszuege::Aktuell() {
  const CRecordFileCheck check(g_AdressDatei);
  if (auszug_ && check.Holds(stand_)) return auszug_;
  stand_.reset();
  if (check.Proves()) {
    if (std::optional<CKundenAuszug> aus = CKundenAuszug::AusSeitendatei(*check.Now())) {
      auszug_ = std::make_shared<const CKundenAuszug>(std::move(*aus));
      auszug_->NummernIndexFuellen();
      stand_ = check.Now();
      return auszug_;
    }
  }
  auszug_ = std::make_shared<const CKundenAuszug>(CKundenAuszug::AusDatei());
  if (!g_AdressDatei.ScanFailed()) stand_ = check.AfterBuild();
  if (stand_) auszug_->Sichern(*stand_);
  return auszug_;
}

std::shared_ptr<const CKundenAuszug> AktuellerKundenAuszug() {
  static CKundenAuszuege auszuege;
  return auszuege.Aktuell();
}
