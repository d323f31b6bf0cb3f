// Record store: binding, opening, locking, reading and writing single records.
#include "core/record_store.h"

#include <chrono>
#include <thread>

#include "core/data_path.h"
#include "core/file_error.h"
#include "core/message_sink.h"
#include "core/record.h"
#include "core/record_stream.h"
#include "platform/msgbox_flags.h"
#include "record_store_scan.h"

namespace {

int g_default_retry_ms = 500;
int g_default_limit_ms = 5000;

}  // namespace

CDatenDatei::CDatenDatei()
    : scan_(std::make_unique<Scan>()), retry_ms_(g_default_retry_ms), limit_ms_(g_default_limit_ms) {}

CDatenDatei::~CDatenDatei() { file_.Close(); }

void CDatenDatei::SetLockTiming(int retry_ms, int limit_ms) {
  retry_ms_ = retry_ms;
  limit_ms_ = limit_ms;
}

void CDatenDatei::SetDefaultLockTiming(int retry_ms, int limit_ms) {
  g_default_retry_ms = retry_ms;
  g_default_limit_ms = limit_ms;
}

void CDatenDatei::Setup(CRecord& prototype, int buffer_size, const std::string& file_name, int keep,
                        int append_at_end) {
  CRecordStream stream(buffer_size, CRecordStream::kStore);
  if (!stream.HasBuffer()) return;
  prototype.Serialize(stream);
  file_name_ = file_name;
  record_size_ = stream.GetPosition();
  keep_nummer_ = keep_extern_ = keep != 0;
  append_at_end_ = append_at_end != 0;
  CheckControlSize(record_size_);
}

int CDatenDatei::CheckControlSize(int measured) {
  if (measured == control_size_) return 1;
  ShowStandardMessage("WARNUNG!!\nControlSize stimmt nicht überein.\nSize=" + std::to_string(measured) +
                          " ControlSize=" + std::to_string(control_size_) +
                          "\nDaten können beschädigt werden!!Datei " + file_name_,
                      plat::kMbOk);
  return 0;
}

void CDatenDatei::EnableNumberIndex(int on) {
  index_on_ = on != 0;
  if (!index_on_) index_.clear();
}

std::string CDatenDatei::GetPath() const { return GetDataPath(file_name_); }

void CDatenDatei::ShowError(const plat::FileException& e) const { ShowFileError(GetPath(), e); }

int CDatenDatei::Open() {
  if (open_count_ > 0) {
    ++open_count_;
    return 1;
  }
  if (!Usable()) return 0;
  const std::string path = GetPath();
  plat::FileCause cause = plat::FileCause::None;
  const plat::File::Create create = private_ ? plat::File::Create::KeepPrivate : plat::File::Create::Keep;
  const bool ok = read_only_ ? file_.TryOpen(path, plat::File::Access::Read, plat::File::Create::No, &cause)
                             : file_.TryOpen(path, plat::File::Access::ReadWrite, create, &cause);
  if (!ok) {
    ShowFileError(path, cause);
    return 0;
  }
  open_count_ = 1;
  return 1;
}

void CDatenDatei::Close() {
  if (open_count_ <= 0) return;
  if (--open_count_ == 0) file_.Close();
}

void CDatenDatei::Reset() {
  file_.Close();
  open_count_ = 0;
  guard_depth_ = 0;
  index_.clear();
  *scan_ = Scan();
}

int CDatenDatei::LockRange(std::int64_t pos, std::int64_t count) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    try {
      if (file_.TryLock(pos, count)) return 1;
    } catch (const plat::FileException&) {
      // Treated like a lock held elsewhere: retried until the limit.
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    if (waited >= std::chrono::milliseconds(limit_ms_)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(retry_ms_));
  }
}

int CDatenDatei::UnlockRange(std::int64_t pos, std::int64_t count) {
  try {
    file_.Unlock(pos, count);
    return 1;
  } catch (const plat::FileException& e) {
    ShowError(e);
    return 0;
  }
}

int CDatenDatei::GetRecordCount() {
  if (!Usable()) return 0;
  std::int64_t length = 0;
  try {
    if (IsOpen()) {
      length = file_.Length();
    } else {
      plat::File probe;
      if (!probe.TryOpen(GetPath(), plat::File::Access::Read, plat::File::Create::No)) return 0;
      length = probe.Length();
    }
  } catch (const plat::FileException&) {
    return 0;
  }
  return static_cast<int>((length + record_size_ - 1) / record_size_);
}

int CDatenDatei::Read(int slot, CRecord& record) {
  if (!Open()) return 0;
  if (slot < 0 || slot >= GetRecordCount()) {
    Close();
    return 0;
  }
  const std::int64_t pos = static_cast<std::int64_t>(slot) * record_size_;
  CRecordStream stream(record_size_, CRecordStream::kLoad);
  if (!stream.HasBuffer() || !LockRange(pos, record_size_)) {
    Close();
    return 0;
  }
  try {
    file_.Seek(pos);
    file_.Read(stream.GetBuffer(), static_cast<std::size_t>(record_size_));
    if (scrambled_) stream.Unscramble(record_size_);
    record.Dnr = slot;
    record.Serialize(stream);
    const bool repaired = !record.IsValid();
    if (repaired && !record.Repair()) {
      UnlockRange(pos, record_size_);
      Close();
      return 0;
    }
    if ((repaired || record.NeedsRewrite()) && !read_only_) {
      stream.Restart(CRecordStream::kStore);
      record.Serialize(stream);
      if (scrambled_) stream.Scramble();
      file_.Seek(pos);
      file_.Write(stream.GetBuffer(), static_cast<std::size_t>(stream.GetPosition()));
    }
  } catch (const plat::FileException& e) {
    return FailRecordAccess(pos, e);
  }
  return EndRecordAccess(record, pos);
}

int CDatenDatei::EndRecordAccess(const CRecord& record, std::int64_t pos) {
  const int unlocked = UnlockRange(pos, record_size_);
  Close();
  if (index_on_ && record.IsNumbered()) SetIndexEntry(record);
  return unlocked;
}

int CDatenDatei::FailRecordAccess(std::int64_t pos, const plat::FileException& e) {
  UnlockRange(pos, record_size_);
  Close();
  ShowError(e);
  return 0;
}

int CDatenDatei::Write(CRecord& record) {
  if (read_only_ || record.Dnr < 0 || !Open()) return 0;
  const std::int64_t pos = static_cast<std::int64_t>(record.Dnr) * record_size_;
  if (!LockRange(pos, record_size_)) {
    Close();
    return 0;
  }
  CRecordStream stream(record_size_, CRecordStream::kStore);
  if (!stream.HasBuffer() || (!record.IsValid() && !record.Repair())) {
    UnlockRange(pos, record_size_);
    Close();
    return 0;
  }
  record.Serialize(stream);
  if (scrambled_) stream.Scramble();
  try {
    file_.Seek(pos);
    file_.Write(stream.GetBuffer(), static_cast<std::size_t>(stream.GetPosition()));
  } catch (const plat::FileException& e) {
    return FailRecordAccess(pos, e);
  }
  return EndRecordAccess(record, pos);
}

int CDatenDatei::Truncate(int slots) {
  if (read_only_ || slots < 0 || !Open()) return 0;
  try {
    file_.SetLength(static_cast<std::int64_t>(slots) * record_size_);
  } catch (const plat::FileException&) {
    file_.Close();
    open_count_ = 0;
    return 0;
  }
  Close();
  return 1;
}

int CDatenDatei::DeleteAll() {
  index_.clear();
  if (read_only_) return 0;
  if (!IsOpen() && !plat::FileExists(GetPath())) return 1;
  if (!Open()) return 0;
  try {
    file_.SetLength(0);
  } catch (const plat::FileException& e) {
    Close();
    ShowStandardMessage(std::string(e.what()).substr(0, 199), plat::kMbOk);
    return 0;
  }
  Close();
  return 1;
}
