// Backup and restore of a 50 MB folder of record files, and the same files
// compressed and restored with zlib at level 1, for speed and size; and the codec
// alone in memory against zlib level 1 and against the first coder (the
// reference kept beside the tests), each figure the median of paired runs.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/backup.h"
#include "core/lzss.h"
#include "lzss_reference.h"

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

constexpr int kRuns = 5;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double Timed(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The folder's files in memory.
const std::vector<Bytes>& Corpus() {
  static const std::vector<Bytes> corpus = [] {
    std::vector<Bytes> files;
    for (const fs::path& file : DataFiles()) files.push_back(ReadAll(file));
    return files;
  }();
  return corpus;
}

Bytes Zlib(const Bytes& data) {
  uLongf size = compressBound(data.size());
  Bytes packed(size);
  compress2(packed.data(), &size, data.data(), data.size(), 1);
  packed.resize(size);
  return packed;
}

Bytes Reference(const Bytes& data) {
  CMemorySource in(data);
  CMemorySink out;
  CLzssReference().Encode(in, out);
  return out.bytes;
}

// Codec alone: compression of every file, new coder, zlib level 1, first coder.
void BM_CodecCompress(benchmark::State& state) {
  const auto& corpus = Corpus();
  auto lzss = std::make_unique<CLzss>();
  std::vector<double> fresh_s, zlib_s, old_s;
  std::uint64_t fresh_size = 0, zlib_size = 0, old_size = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      fresh_size = zlib_size = 0;
      fresh_s.push_back(Timed([&] {
        for (const Bytes& f : corpus) {
          Bytes out;
          lzss->Encode(f.data(), f.size(), out);
          fresh_size += out.size();
        }
      }));
      zlib_s.push_back(Timed([&] {
        for (const Bytes& f : corpus) zlib_size += Zlib(f).size();
      }));
      if (run == 0) old_s.push_back(Timed([&] {
        for (const Bytes& f : corpus) old_size += Reference(f).size();
      }));
    }
  }
  state.counters["lzss_MBps"] = static_cast<double>(Folder().bytes) / 1e6 / Median(fresh_s);
  state.counters["zlib1_MBps"] = static_cast<double>(Folder().bytes) / 1e6 / Median(zlib_s);
  state.counters["first_coder_MBps"] = static_cast<double>(Folder().bytes) / 1e6 / Median(old_s);
  state.counters["lzss_to_zlib"] = Median(zlib_s) / Median(fresh_s);
  state.counters["size_to_first_coder"] = static_cast<double>(fresh_size) / static_cast<double>(old_size);
  state.counters["lzss_ratio"] = static_cast<double>(fresh_size) / static_cast<double>(Folder().bytes);
  state.counters["zlib1_ratio"] = static_cast<double>(zlib_size) / static_cast<double>(Folder().bytes);
}

// Codec alone: decompression of every file, new coder against zlib level 1.
void BM_CodecDecompress(benchmark::State& state) {
  const auto& corpus = Corpus();
  auto lzss = std::make_unique<CLzss>();
  std::vector<Bytes> packed, zpacked;
  for (const Bytes& f : corpus) {
    Bytes out;
    lzss->Encode(f.data(), f.size(), out);
    packed.push_back(std::move(out));
    zpacked.push_back(Zlib(f));
  }
  std::vector<double> fresh_s, zlib_s;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      fresh_s.push_back(Timed([&] {
        for (std::size_t i = 0; i < packed.size(); ++i) {
          Bytes out;
          lzss->Decode(packed[i].data(), packed[i].size(), out, static_cast<std::int64_t>(corpus[i].size()));
          benchmark::DoNotOptimize(out.data());
        }
      }));
      zlib_s.push_back(Timed([&] {
        for (std::size_t i = 0; i < zpacked.size(); ++i) {
          Bytes out(corpus[i].size());
          uLongf size = out.size();
          uncompress(out.data(), &size, zpacked[i].data(), zpacked[i].size());
          benchmark::DoNotOptimize(out.data());
        }
      }));
    }
  }
  state.counters["lzss_MBps"] = static_cast<double>(Folder().bytes) / 1e6 / Median(fresh_s);
  state.counters["zlib1_MBps"] = static_cast<double>(Folder().bytes) / 1e6 / Median(zlib_s);
  state.counters["lzss_to_zlib"] = Median(zlib_s) / Median(fresh_s);
}

}  // namespace

BENCHMARK(BM_CodecCompress)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CodecDecompress)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BackupCreate)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);
BENCHMARK(BM_BackupRestore)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZlibRestore)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);
