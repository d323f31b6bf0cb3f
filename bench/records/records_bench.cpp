// Record store speed, each figure beside its reference in the same run as the
// median of paired runs: a filtered scan of 200,000 records of 1464 bytes against
// reading the same file in 256 KB blocks (target: scan at least half as fast as
// raw), and search by number with and without the number index. (Each numbered
// append reads the file, as the number rule has it: the save of new invoices
// one right after another is measured through the program's window, views_bench.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/datum.h"
#include "core/record.h"
#include "core/record_filter.h"
#include "core/record_store.h"
#include "core/record_stream.h"
#include "platform/file.h"

namespace {

// Shaped like the customer record: 53 base bytes, 16 texts of 40 bytes (a few
// with umlauts, as in real addresses), a memo of 400, ten ints, a date, 100 group
// flags and a reserved block, 1464 bytes in all.
class Wide : public CNamedRecord {
 public:
  static constexpr int kSize = 1464;
  explicit Wide(CDatenDatei* store = nullptr) : store_(store) {}
  void Serialize(CRecordStream& s) override {
    CNamedRecord::Serialize(s);
    for (auto& t : texts) s.ExchangeText(t, 40);
    s.ExchangeText(memo, 400);
    for (auto& v : values) s.ExchangeInt(v);
    s.ExchangeDate(date);
    s.ExchangeBits(groups, 100);
    s.ExchangeBytes(reserve, sizeof reserve);
  }
  CDatenDatei* GetStore() const override { return store_; }
  std::string texts[16];
  std::string memo;
  std::int32_t values[10] = {};
  CDatum date;
  int groups[100] = {};
  unsigned char reserve[kSize - 53 - 16 * 40 - 400 - 10 * 4 - 4 - 13] = {};

 private:
  CDatenDatei* store_;
};

class Folder {
 public:
  Folder() {
    std::random_device rd;
    path = (std::filesystem::temp_directory_path() / ("records-bench-" + std::to_string(rd()))).string();
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

class Store : public CDatenDatei {
 public:
  Store(const std::string& folder, CRecord& proto, int size, const std::string& name, int at_end = 0)
      : folder_(folder) {
    SetControlSize(size);
    Setup(proto, 4096, name, at_end, at_end);
  }
  std::string GetPath() const override { return folder_ + "/" + GetFileName(); }

 private:
  std::string folder_;
};

// Writes n records in use (Nummer i + 1, Typ i % 4) straight into the file.
void Fill(Store& store, int n) {
  Wide r;
  for (int t = 0; t < 16; ++t) r.texts[t] = t % 4 ? "" : "Text " + std::to_string(t) + (t % 8 == 0 ? " Müller" : " Meier");
  r.memo = "Kunde seit 2004, bevorzugt Lieferung am Vormittag.";
  r.date = CDatum(1, 2, 1960);
  r.groups[3] = 1;
  r.Belegt = 1;
  plat::File f;
  f.Open(store.GetPath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  std::vector<unsigned char> block;
  for (int i = 0; i < n; ++i) {
    r.Nummer = i + 1;
    r.Extern = i + 1;
    r.Typ = i % 4;
    CRecordStream s(Wide::kSize, CRecordStream::kStore);
    r.Serialize(s);
    block.insert(block.end(), s.GetBuffer(), s.GetBuffer() + s.GetPosition());
    if (block.size() > (1u << 22) || i == n - 1) {
      f.Write(block.data(), block.size());
      block.clear();
    }
  }
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

constexpr int kRuns = 5;  // paired runs per figure

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_ScanAgainstRaw(benchmark::State& state) {
  constexpr int kRecords = 200000;
  Folder folder;
  Wide proto;
  Store store(folder.path, proto, Wide::kSize, "wide.dat");
  Fill(store, kRecords);
  std::vector<double> scan_s, raw_s;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      auto start = std::chrono::steady_clock::now();
      plat::File f;
      f.Open(store.GetPath(), plat::File::Access::Read);
      std::vector<unsigned char> block(262144);
      std::size_t total = 0;
      while (std::size_t got = f.Read(block.data(), block.size())) total += got;
      benchmark::DoNotOptimize(total);
      raw_s.push_back(Seconds(start));

      start = std::chrono::steady_clock::now();
      CRecordFilter filter;
      filter.Add(kFieldTyp, 1);
      Wide r(&store);
      int hits = 0;
      while (store.ScanNext(r, &filter, 0)) ++hits;
      benchmark::DoNotOptimize(hits);
      scan_s.push_back(Seconds(start));
      if (hits != kRecords / 4) state.SkipWithError("wrong hits");
    }
  }
  state.counters["scan_ms"] = Median(scan_s) * 1000;
  state.counters["raw_ms"] = Median(raw_s) * 1000;
  state.counters["scan_to_raw"] = Median(raw_s) / Median(scan_s);
}
BENCHMARK(BM_ScanAgainstRaw)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FindByNumber(benchmark::State& state) {
  constexpr int kRecords = 20000;
  Folder folder;
  Wide proto;
  Store store(folder.path, proto, Wide::kSize, "find.dat");
  Fill(store, kRecords);
  store.EnableNumberIndex(static_cast<int>(state.range(0)));
  Wide r(&store);
  while (store.ScanNext(r, nullptr, 1)) {
  }
  std::int32_t wanted = 1;
  for (auto _ : state) {
    wanted = wanted * 7919 % kRecords + 1;
    if (!store.FindByNummer(wanted, &r)) state.SkipWithError("not found");
  }
}
BENCHMARK(BM_FindByNumber)
    ->ArgName("index")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(kRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
