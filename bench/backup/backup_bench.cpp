// Backup and restore of a data folder of record files (50 files of about 1 MB,
// written through the record classes) against the same files compressed with
// zlib at level 1 and restored with the same sync per file; the codec alone in
// memory against zlib level 1 and against the first coder (the reference kept
// beside the tests); and the peak RSS of a process that backs up and restores a
// 1 GB data folder, beside that of the same process doing nothing. Times are
// medians of five runs with min and max.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/backup.h"
#include "core/lzss.h"
#include "core/record.h"
#include "core/record_store.h"
#include "core/record_stream.h"
#include "lzss_reference.h"
#include "platform/file.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kFiles = 50;
constexpr std::int64_t kFileSize = 1 << 20;
constexpr int kRuns = 5;

// Shaped like a customer record: names, street, town, a memo on every third,
// numbers, a date and an amount; 952 bytes in all, the texts padded with zeros.
class Customer : public CNamedRecord {
 public:
  static constexpr int kSize = 952;
  explicit Customer(CDatenDatei* store) : store_(store) {}
  void Serialize(CRecordStream& s) override {
    CNamedRecord::Serialize(s);
    for (auto& t : texts) s.ExchangeText(t, 64);
    s.ExchangeText(memo, 200);
    for (auto& v : values) s.ExchangeInt(v);
    s.ExchangeDate(date);
    s.ExchangeBytes(reserve, sizeof reserve);
  }
  CDatenDatei* GetStore() const override { return store_; }
  std::string texts[6];
  std::string memo;
  std::int32_t values[8] = {};
  CDatum date;
  unsigned char reserve[kSize - 53 - 6 * 64 - 200 - 8 * 4 - 4] = {};

 private:
  CDatenDatei* store_;
};

class Store : public CDatenDatei {
 public:
  Store(const std::string& path, CRecord& proto) : path_(path) {
    SetControlSize(Customer::kSize);
    Setup(proto, 4096, fs::path(path).filename().string(), 1, 1);
  }
  std::string GetPath() const override { return path_; }

 private:
  std::string path_;
};

// Appends customers to the file at path until it holds at least size bytes.
void FillFile(const fs::path& path, std::int64_t size, unsigned seed) {
  const char* names[] = {"Meier", "Schulze", "Becker", "Hoffmann", "Wagner", "Krüger", "Schmidt"};
  const char* streets[] = {"Hauptstr. ", "Bahnhofstr. ", "Gartenweg ", "Am Markt "};
  const char* towns[] = {"Berlin", "Köln", "München", "Hamburg", "Leipzig"};
  Customer proto(nullptr);
  Store store(path.string(), proto);
  Customer c(&store);
  std::mt19937 gen(seed);
  store.Open();
  for (std::int64_t n = 0; n * Customer::kSize < size; ++n) {
    c.Nummer = static_cast<std::int32_t>(n + 1);
    c.Name = names[gen() % 7];
    c.texts[0] = std::string(streets[gen() % 4]) + std::to_string(gen() % 200);
    c.texts[1] = std::to_string(10000 + gen() % 89999);
    c.texts[2] = towns[gen() % 5];
    c.memo = gen() % 3 == 0 ? "Lieferung frei Haus, Zahlung innerhalb 14 Tagen ohne Abzug" : "";
    c.values[0] = static_cast<std::int32_t>(gen() % 1000000);
    c.date = CDatum(static_cast<int>(1 + gen() % 28), static_cast<int>(1 + gen() % 12), 2020);
    store.Append(c);
  }
  store.Close();
}

// A data folder of count files of about size bytes, every fifth in a subfolder.
void MakeFolder(const fs::path& data, int count, std::int64_t size) {
  fs::remove_all(data);
  fs::create_directories(data / "briefe");
  for (int i = 0; i < count; ++i) {
    FillFile(data / (i % 5 == 0 ? "briefe" : ".") / ("datei" + std::to_string(i) + ".dat"), size,
             static_cast<unsigned>(i));
  }
}

struct Setup {
  fs::path root = fs::temp_directory_path() / "backup_bench";
  fs::path data = root / "daten";
  std::uint64_t bytes = 0;
  Setup() {
    MakeFolder(data, kFiles, kFileSize);
    for (const auto& e : fs::recursive_directory_iterator(data)) bytes += e.is_regular_file() ? e.file_size() : 0;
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
  std::sort(files.begin(), files.end());
  return files;
}

Bytes ReadAll(const fs::path& path) {
  plat::File file;
  file.Open(path.string(), plat::File::Access::Read);
  Bytes bytes(static_cast<std::size_t>(file.Length()));
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes;
}

// Writes and syncs a file, as a restore does with each file it writes.
void WriteSynced(const fs::path& path, const std::uint8_t* data, std::size_t n) {
  plat::File file;
  file.Open(path.string(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  file.Write(data, n);
  file.Flush();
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
  fs::create_directories(target);
  for (auto _ : state) {
    if (!CBackup().Restore(backup, target, nullptr)) state.SkipWithError("Restore failed");
  }
  Report(state, fs::file_size(backup));
}

// zlib at level 1: every file read, deflated and appended with its two lengths.
void BM_ZlibCompress(benchmark::State& state) {
  const fs::path out_path = Folder().root / "zlib.bin";
  for (auto _ : state) {
    plat::File out;
    out.Open(out_path.string(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    for (const fs::path& file : DataFiles()) {
      const Bytes data = ReadAll(file);
      uLongf packed_size = compressBound(data.size());
      Bytes packed(packed_size);
      compress2(packed.data(), &packed_size, data.data(), data.size(), 1);
      const std::uint64_t sizes[2] = {data.size(), packed_size};
      out.Write(sizes, sizeof sizes);
      out.Write(packed.data(), packed_size);
    }
    out.Flush();
  }
  Report(state, fs::file_size(out_path));
}

// The zlib file read whole, each file inflated and written with one sync:
// over its target, or (side_files) beside it, renamed over the targets once all
// are written, the all-or-nothing way our restore works.
void ZlibRestore(benchmark::State& state, bool side_files) {
  const fs::path in_path = Folder().root / "zlib.bin";
  const fs::path target = Folder().root / "ziel_zlib";
  fs::create_directories(target / "briefe");
  const std::vector<fs::path> files = DataFiles();
  for (auto _ : state) {
    const Bytes all = ReadAll(in_path);
    std::vector<fs::path> written;
    std::size_t at = 0;
    for (std::size_t i = 0; at < all.size(); ++i) {
      std::uint64_t sizes[2];
      std::memcpy(sizes, all.data() + at, sizeof sizes);
      at += sizeof sizes;
      Bytes data(sizes[0]);
      uLongf size = sizes[0];
      uncompress(data.data(), &size, all.data() + at, sizes[1]);
      at += sizes[1];
      fs::path path = target / fs::relative(files[i], Folder().data);
      if (side_files) path += ".tmp";
      WriteSynced(path, data.data(), size);
      written.push_back(path);
    }
    if (side_files) {
      for (const fs::path& side : written) fs::rename(side, fs::path(side).replace_extension());
    }
  }
  Report(state, fs::file_size(in_path));
}

void BM_ZlibRestore(benchmark::State& state) { ZlibRestore(state, false); }
void BM_ZlibRestoreSideFiles(benchmark::State& state) { ZlibRestore(state, true); }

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

// Codec alone: compression of every file, this coder, zlib level 1, first coder.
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
  state.counters["lzss_to_zlib1_speed"] = Median(zlib_s) / Median(fresh_s);
  state.counters["size_to_first_coder"] = static_cast<double>(fresh_size) / static_cast<double>(old_size);
  state.counters["lzss_ratio"] = static_cast<double>(fresh_size) / static_cast<double>(Folder().bytes);
  state.counters["zlib1_ratio"] = static_cast<double>(zlib_size) / static_cast<double>(Folder().bytes);
}

// Codec alone: decompression of every file, this coder against zlib level 1.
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
          CMemorySource in(packed[i]);
          CMemorySink out;
          out.bytes.reserve(corpus[i].size());
          lzss->Decode(in, out, static_cast<std::int64_t>(corpus[i].size()));
          benchmark::DoNotOptimize(out.bytes.data());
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
  state.counters["lzss_to_zlib1_speed"] = Median(zlib_s) / Median(fresh_s);
}

// Peak RSS in KB of this program run again with args in a process of its own,
// which reports its own high-water mark (a fresh one since its exec) on stdout.
long ChildPeakKb(const std::string& args) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  FILE* child = ::popen((self + " --child " + args).c_str(), "r");
  if (!child) return -1;
  long kb = -1;
  if (std::fscanf(child, "%ld", &kb) != 1) kb = -1;
  return ::pclose(child) == 0 ? kb : -1;
}

// The high-water mark of this process's resident memory, in KB.
long OwnPeakKb() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
  }
  std::fclose(status);
  return kb;
}

// Backup and restore of a 1 GB folder (eight files of 128 MB), each in a
// process of its own, beside a process of this program that does nothing.
void BM_PeakRss1GB(benchmark::State& state) {
  const fs::path root = Folder().root / "gross";
  const fs::path data = root / "daten";
  const std::string backup = (root / "rechnung.bkp").string();
  const std::string target = (root / "ziel").string();
  MakeFolder(data, 8, std::int64_t{128} << 20);
  fs::create_directories(target);
  long idle = 0, create = 0, restore = 0;
  for (auto _ : state) {
    idle = ChildPeakKb("idle");
    create = ChildPeakKb("create " + data.string() + " " + backup);
    restore = ChildPeakKb("restore " + backup + " " + target);
  }
  state.counters["idle_MB"] = static_cast<double>(idle) / 1024;
  state.counters["backup_MB"] = static_cast<double>(create) / 1024;
  state.counters["restore_MB"] = static_cast<double>(restore) / 1024;
  fs::remove_all(root);
}

double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double MaxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(BM_CodecCompress)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CodecDecompress)->Unit(benchmark::kMillisecond)->Iterations(1);
#define REPEATED(bm)                                                                                  \
  BENCHMARK(bm)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true) \
      ->ComputeStatistics("min", MinOf)->ComputeStatistics("max", MaxOf)
REPEATED(BM_BackupCreate);
REPEATED(BM_ZlibCompress);
REPEATED(BM_BackupRestore);
REPEATED(BM_ZlibRestore);
REPEATED(BM_ZlibRestoreSideFiles);
BENCHMARK(BM_PeakRss1GB)->Unit(benchmark::kMillisecond)->Iterations(1);

// "--child idle|create|restore ..." runs one step for the RSS figure.
int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    const std::string step = argv[2];
    bool ok = step == "idle";
    if (step == "create" && argc == 5) ok = CBackup().Create(argv[3], argv[4], 8) == 1;
    if (step == "restore" && argc == 5) ok = CBackup().Restore(argv[3], argv[4], nullptr) == 1;
    std::printf("%ld\n", OwnPeakKb());
    return ok ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
