// "info.dat": one CSetupInfo in its stored form, read and written as a plain file.
#include "platform/file.h"
#include "core/record_stream.h"
#include "setup/setup_info.h"

// Moves one record between a file and a CRecordStream buffer, with Serialize working on the buffer
// only. Loading reads first and converts last, so a failed read leaves the members as they were;
// saving converts before the file is opened and truncated.
int CSetupInfo::LoadFile(const std::string& path) {
  CRecordStream stream(kSize + 1, CRecordStream::kLoad);
  if (!stream.HasBuffer()) return 0;
  plat::File file;
  if (!file.TryOpen(path, plat::File::Access::Read, plat::File::Create::No)) return 0;
  try {
    std::size_t done = 0;
    // A read may deliver less than asked; 0 means the file has ended, and bytes beyond kSize are
    // ignored.
    while (done < static_cast<std::size_t>(kSize)) {
      const std::size_t got = file.Read(stream.GetBuffer() + done, static_cast<std::size_t>(kSize) - done);
      if (got == 0) break;
      done += got;
    }
  } catch (const plat::FileException&) {
    return 0;
  }
  file.Close();
  Serialize(stream);
  return 1;
}

int CSetupInfo::SaveFile(const std::string& path) {
  CRecordStream stream(kSize + 1, CRecordStream::kStore);
  if (!stream.HasBuffer()) return 0;
  Serialize(stream);
  plat::File file;
  if (!file.TryOpen(path, plat::File::Access::ReadWrite, plat::File::Create::Truncate)) return 0;
  try {
    file.Write(stream.GetBuffer(), static_cast<std::size_t>(stream.GetPosition()));
  } catch (const plat::FileException&) {
    return 0;
  }
  file.Close();
  return 1;
}
