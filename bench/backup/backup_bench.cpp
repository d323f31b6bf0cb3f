// Backup and restore of a 50 MB folder of record files, and the same files
// compressed and restored with zlib at level 1, for speed and size.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/backup.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kFiles = 50;
constexpr std::size_t kFileSize = 1 << 20;
constexpr std::size_t kRecordSize = 952;

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::uint8_t* data, std::size_t n) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
}

// One file of fixed-size customer-like records: text fields padded with zeros,
// numbers, dates and amounts as int32.
Bytes RecordFile(unsigned seed) {
  const char* names[] = {"Meier", "Schulze", "Becker", "Hoffmann", "Wagner", "Kr\xFCger", "Schmidt"};
  const char* streets[] = {"Hauptstr. ", "Bahnhofstr. ", "Gartenweg ", "Am Markt "};
  const char* towns[] = {"Berlin", "K\xF6ln", "M\xFCnchen", "Hamburg", "Leipzig"};
  std::mt19937 gen(seed);
  Bytes file;
  while (file.size() < kFileSize) {
    Bytes record(kRecordSize, 0);
    std::size_t at = 0;
    auto put_text = [&](const std::string& text, std::size_t field) {
      std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(at));
      at += field;
    };
    auto put_int = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) record[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put_int(1);
    put_int(static_cast<std::uint32_t>(file.size() / kRecordSize));
    put_text(names[gen() % 7], 64);
    put_text(std::string(streets[gen() % 4]) + std::to_string(gen() % 200), 64);
    put_text(std::to_string(10000 + gen() % 89999), 16);
    put_text(towns[gen() % 5], 64);
    put_int(static_cast<std::uint32_t>(2020 << 16 | (1 + gen() % 12) << 8 | (1 + gen() % 28)));
    put_int(gen() % 1000000);
    if (gen() % 3 == 0) put_text("Lieferung frei Haus, Zahlung innerhalb 14 Tagen ohne Abzug", 200);
    file.insert(file.end(), record.begin(), record.end());
  }
  file.resize(kFileSize);
  return file;
}

// The folders of the run, made once.
struct Setup {
  fs::path root = fs::temp_directory_path() / "backup_bench";
  fs::path data = root / "daten";
  std::uint64_t bytes = 0;
  Setup() {
    fs::remove_all(root);
    fs::create_directories(data / "briefe");
    for (int i = 0; i < kFiles; ++i) {
      const Bytes file = RecordFile(static_cast<unsigned>(i));
      WriteAll(data / (i % 5 == 0 ? "briefe" : ".") / ("datei" + std::to_string(i) + ".dat"), file.data(), file.size());
      bytes += file.size();
    }
  }
  ~Setup() { fs::remove_all(root); }
};

Setup& Folder() {
  static Setup setup;
  return setup;
}

std::vector<fs::path> DataFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(Folder().data)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  return files;
}

void Report(benchmark::State& state, std::uint64_t packed) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Folder().bytes));
  state.counters["size_ratio"] = static_cast<double>(packed) / static_cast<double>(Folder().bytes);
}

void BM_BackupCreate(benchmark::State& state) {
  const std::string backup = (Folder().root / "rechnung.bkp").string();
  for (auto _ : state) {
    if (!CBackup().Create(Folder().data.string(), backup, 8)) state.SkipWithError("Create failed");
  }
  Report(state, fs::file_size(backup));
}

void BM_BackupRestore(benchmark::State& state) {
  const std::string backup = (Folder().root / "rechnung.bkp").string();
  if (!fs::exists(backup)) CBackup().Create(Folder().data.string(), backup, 8);
  const std::string target = (Folder().root / "ziel").string();
  for (auto _ : state) {
    if (!CBackup().Restore(backup, target, nullptr)) state.SkipWithError("Restore failed");
  }
  Report(state, fs::file_size(backup));
}

// zlib at level 1: every file read, deflated and appended with its two lengths.
void BM_ZlibCompress(benchmark::State& state) {
  const fs::path out_path = Folder().root / "zlib.bin";
  for (auto _ : state) {
    std::ofstream out(out_path, std::ios::binary);
    for (const fs::path& file : DataFiles()) {
      const Bytes data = ReadAll(file);
      uLongf packed_size = compressBound(data.size());
      Bytes packed(packed_size);
      compress2(packed.data(), &packed_size, data.data(), data.size(), 1);
      const std::uint64_t sizes[2] = {data.size(), packed_size};
      out.write(reinterpret_cast<const char*>(sizes), sizeof sizes);
      out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed_size));
    }
  }
  Report(state, fs::file_size(out_path));
}

void BM_ZlibRestore(benchmark::State& state) {
  const fs::path in_path = Folder().root / "zlib.bin";
  const fs::path target = Folder().root / "ziel_zlib";
  fs::create_directories(target);
  for (auto _ : state) {
    const Bytes all = ReadAll(in_path);
    std::size_t at = 0;
    for (int i = 0; at < all.size(); ++i) {
      std::uint64_t sizes[2];
      std::copy(all.begin() + static_cast<std::ptrdiff_t>(at), all.begin() + static_cast<std::ptrdiff_t>(at + sizeof sizes),
                reinterpret_cast<std::uint8_t*>(sizes));
      at += sizeof sizes;
      Bytes data(sizes[0]);
      uLongf size = sizes[0];
      uncompress(data.data(), &size, all.data() + at, sizes[1]);
      at += sizes[1];
      WriteAll(target / ("datei" + std::to_string(i) + ".dat"), data.data(), size);
    }
  }
  Report(state, fs::file_size(in_path));
}

}  // namespace

BENCHMARK(BM_BackupCreate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BackupRestore)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZlibRestore)->Unit(benchmark::kMillisecond)->Iterations(3);
