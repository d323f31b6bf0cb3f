// Feeds arbitrary bytes to the backup reader: the LZSS decoder directly, an
// encode/decode round trip of the same bytes, then the header reader and a whole
// restore of the bytes as a backup file into a fresh target folder. Aborts when the
// coder breaks its contract or a restore left anything outside its target folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../common/program_folder_support.h"
#include "core/backup.h"
#include "core/datum.h"
#include "core/lzss.h"
#include "core/lzss_stream.h"

namespace fs = std::filesystem;

namespace {

using fuzzsupport::Fail;

constexpr std::int64_t kDecodeLimit = 1 << 22;
// An entry can only leave its target folder by ".." parts: no more than the input
// has ".." pairs, and no more than 86, as an entry name holds at most 259 bytes.
// Each restore goes into a target folder deeper below the root than that, so every
// climb stays inside the root, where the check after each run sees it. Most inputs
// have few ".." and use the shallow target, which is much cheaper to work in; the
// deep one exists only while a restore uses it.
constexpr int kShallowDepth = 4;
constexpr int kDeepDepth = 90;

struct Folders {
  fs::path root;
  fs::path backup;             // the input as a backup file, in the root
  fs::path shallow;            // restore targets kShallowDepth and kDeepDepth levels down
  fs::path deep;
  std::set<fs::path> allowed;  // the backup file and the folders of both targets
};

fs::path Chain(const fs::path& root, const char* part, int depth, std::set<fs::path>* allowed) {
  fs::path folder = root;
  for (int i = 0; i < depth; ++i) {
    folder /= part;
    allowed->insert(folder);
  }
  return folder;
}

Folders MakeFolders() {
  Folders f;
  f.root = fuzzsupport::ScratchFolder("fuzz_backup_");
  f.backup = f.root / "sicherung.dat";
  f.allowed.insert(f.backup);
  f.shallow = Chain(f.root, "s", kShallowDepth, &f.allowed);
  f.deep = Chain(f.root, "d", kDeepDepth, &f.allowed);
  fs::create_directories(f.shallow);
  return f;
}

const Folders& GetFolders() {
  static const Folders folders = MakeFolders();
  return folders;
}

// How many ".." parts the input's names can hold at most.
std::size_t CountDotPairs(const std::string& input) {
  std::size_t pairs = 0;
  for (std::size_t i = 0; i + 1 < input.size(); ++i) pairs += input[i] == '.' && input[i + 1] == '.';
  return pairs;
}

void EmptyFolder(const fs::path& folder) {
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
}

// Everything below the root must be the backup file, a folder of the targets, or
// lie inside the target used; the backup file must be unchanged.
void CheckNothingEscaped(const Folders& f, const fs::path& target, const std::string& input) {
  for (auto it = fs::recursive_directory_iterator(f.root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path() == target) {
      it.disable_recursion_pending();
      continue;
    }
    if (f.allowed.count(it->path()) == 0) Fail("restore wrote outside its target: " + it->path().string());
  }
  std::ifstream in(f.backup, std::ios::binary);
  const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (now != input) Fail("restore changed the backup file");
}

void DecodeDirectly(const std::uint8_t* data, std::size_t size) {
  auto lzss = std::make_unique<CLzss>();
  CMemorySource source(data, size);
  CMemorySink sink;
  const LzssResult result = lzss->Decode(source, sink, kDecodeLimit);
  if (result.consumed < 0 || result.consumed > static_cast<std::int64_t>(size)) Fail("consumed out of range");
  if (result.produced != static_cast<std::int64_t>(sink.bytes.size()) || result.produced > kDecodeLimit) {
    Fail("produced count wrong");
  }
}

void RoundTrip(const std::uint8_t* data, std::size_t size) {
  auto lzss = std::make_unique<CLzss>();
  CMemorySource plain(data, size);
  CMemorySink packed;
  lzss->Encode(plain, packed);
  CMemorySource source(packed.bytes);
  CMemorySink unpacked;
  const LzssResult result = lzss->Decode(source, unpacked, static_cast<std::int64_t>(size));
  if (result.status != LzssStatus::Ok || result.consumed != static_cast<std::int64_t>(packed.bytes.size()) ||
      unpacked.bytes != std::vector<std::uint8_t>(data, data + size)) {
    Fail("round trip lost data");
  }
}

void RestoreAsBackup(const std::uint8_t* data, std::size_t size) {
  const Folders& f = GetFolders();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const bool deep = CountDotPairs(input) >= kShallowDepth;
  const fs::path& target = deep ? f.deep : f.shallow;
  if (deep) fs::create_directories(target);
  fuzzsupport::WriteAll(f.backup, input);
  CBackup backup;
  std::int32_t data_version = 0;
  CDatum date;
  backup.ReadInfo(f.backup.string(), &data_version, &date);
  backup.Restore(f.backup.string(), target.string(), nullptr);
  CheckNothingEscaped(f, target, input);
  // Both targets empty again for the next run, which may use the other one.
  EmptyFolder(f.shallow);
  if (deep) fs::remove_all(f.root / "d");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every question answered with OK, so a restore also goes on past a wrong sum.
  fuzzsupport::SilenceMessages();
  GetFolders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodeDirectly(data, size);
  RoundTrip(data, size);
  RestoreAsBackup(data, size);
  return 0;
}
