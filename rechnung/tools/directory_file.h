// Reading a source list whole and writing a directory of fixed-size records,
// shared by the converters that build the program folder's bank directories.
#pragma once

#include <string>
#include <vector>

#include "core/record_stream.h"
#include "platform/file.h"

namespace tools {

// The whole file; false when it cannot be opened or read.
inline bool ReadAll(const std::string& path, std::string* content) {
  plat::File file;
  if (!file.TryOpen(path, plat::File::Access::Read, plat::File::Create::No)) return false;
  try {
    content->resize(static_cast<std::size_t>(file.Length()));
    content->resize(file.Read(content->data(), content->size()));
  } catch (const plat::FileException&) {
    return false;
  }
  return true;
}

// Writes the records, each in its stored size, to "<target>.neu" and renames
// that over target; false (and no file left beside target) when a step fails.
template <class Record>
bool WriteDirectory(const std::string& target, std::vector<Record>& entries) {
  std::string bytes;
  for (Record& e : entries) {
    CRecordStream stream(Record::kStoredSize, CRecordStream::kStore);
    e.Serialize(stream);
    bytes.append(reinterpret_cast<const char*>(stream.GetBuffer()), static_cast<std::size_t>(stream.GetPosition()));
  }
  const std::string temp = target + ".neu";
  try {
    plat::File file;
    file.Open(temp, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    file.Write(bytes.data(), bytes.size());
    file.Flush();
  } catch (const plat::FileException&) {
    plat::RemoveFile(temp);
    return false;
  }
  if (plat::RenameFile(temp, target)) return true;
  plat::RemoveFile(temp);
  return false;
}

}  // namespace tools
