// The data folder of a business after some years, built through the record
// classes: 100,000 customers and 200,000 documents of three lines over the 24
// months up to December 2026 (8,333 or 8,334 a month, every twentieth a credit
// note, no quotes, as in the tester's folder), two per customer. The documents
// of a month lie together, or spread through the file (every 24th slot a
// month's, as after years of Reorganize and back-dated documents). Kept under
// the build folder between runs; a folder without its mark is built again.
// Also the timing helpers of the view benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "core/ini_settings.h"
#include "bench_customer.h"
#include "core/record_store.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace viewsbench {

constexpr int kCustomers = 100000;
constexpr int kDocuments = 200000;

inline void FixToday() {
  plat::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  plat::SetFixedTime(&t);
}

inline void WriteCustomers() {
  CAdresse a;
  for (int i = 0; i < kCustomers; ++i) {
    benchdata::FillCustomer(a, i);
    a.kontakt[0] = "0911 " + std::to_string(100000 + i);
    a.kontakt[4] = "kunde" + std::to_string(i) + "@example.org";
    g_AdressDatei.Write(a);
  }
}

// Where the documents of a month lie in "rechnung.dat".
enum class Months { kTogether, kSpread };

// The month of document i (0: January 2025).
inline int MonthOf(int i, Months months) { return months == Months::kSpread ? i % 24 : i * 24 / kDocuments; }

inline void WriteDocuments(Months months) {
  CRechnung r;
  for (int i = 0; i < kDocuments; ++i) {
    r.Clear();
    r.Belegt = 1;
    r.Nummer = i + 1;
    r.Dnr = i;
    r.Typ = i % 20 == 3 ? CRechnung::kGutschrift : CRechnung::kRechnung;
    r.Extern = i + 1;
    r.iKundennummer = i % kCustomers + 1;
    const int month = MonthOf(i, months);
    const int day = months == Months::kSpread ? i / 24 : i;
    r.Date = CDatum(1 + day % 28, 1 + month % 12, 2025 + month / 12);
    r.Bruttopreise = 0;
    r.MwSt[0] = 700;
    r.MwSt[1] = 1900;
    r.Bezahlt = i % 3 == 0 ? 11900 : 0;
    const char* names[] = {"Beratung vor Ort", "Fahrtkosten", "Wartungsvertrag Bürotechnik"};
    for (int p = 0; p < 3; ++p) {
      r.Posten[p].Typ = CRechnungPosten::kArtikel;
      r.Posten[p].Anzahl = 100 * (p + 1);
      r.Posten[p].Preis = 5000 + 100 * p;
      r.Posten[p].Mwst = 2;
      r.Posten[p].Name = names[p];
      r.Posten[p].Artikelnummer = "A-" + std::to_string(p + 1);
    }
    g_RechnungDatei.Write(r);
  }
}

// The mark of a complete folder: "100000 200000", then " spread" for that layout.
inline std::string MarkOf(Months months) {
  return std::to_string(kCustomers) + " " + std::to_string(kDocuments) + (months == Months::kSpread ? " spread" : "");
}

// The layout of a folder's documents, as its mark says.
inline Months MonthsOf(const std::string& folder) {
  std::ifstream mark(folder + "/complete");
  std::string line;
  std::getline(mark, line);
  return line.find("spread") != std::string::npos ? Months::kSpread : Months::kTogether;
}

inline std::string DataFolderPath(Months months) {
  const char* name = months == Months::kSpread ? "views-100k-200k-spread" : "views-100k-200k-v2";
  return (std::filesystem::path(VIEWS_BENCH_CACHE) / name).string();
}

// Fixes today at 15.12.2026 and makes the cached program folder current
// (building it first when needed); returns its path. A process keeps the
// program folder of its first data access, so it uses one folder only.
inline std::string UseDataFolder(Months months = Months::kTogether) {
  namespace fs = std::filesystem;
  const fs::path dir = DataFolderPath(months);
  const fs::path mark = dir / "complete";
  FixToday();
  if (!fs::exists(mark)) {
    fs::remove_all(dir);
    fs::create_directories(dir / "daten");
  }
  plat::SetCurrentDir(dir.string());
  if (!fs::exists(mark)) {
    CIniSettings().WriteInt("MwStUmstellung", 1);
    WriteCustomers();
    WriteDocuments(months);
    g_AdressDatei.Reset();
    g_RechnungDatei.Reset();
    std::ofstream(mark.string()) << MarkOf(months) << "\n";
  }
  return dir.string();
}

// The documents the journal lists for the months first to last (0: January
// 2025): all of them, the folder has no quotes.
inline int ListedDocuments(int first, int last, Months months) {
  int n = 0;
  for (int i = 0; i < kDocuments; ++i) {
    const int month = MonthOf(i, months);
    if (month >= first && month <= last) ++n;
  }
  return n;
}

inline double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Reads the data folder's files as they are, in 256 KB blocks; seconds.
inline double RawRead(const std::vector<std::string>& files) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<unsigned char> block(262144);
  std::size_t total = 0;
  for (const std::string& name : files) {
    plat::File f;
    f.Open(GetDataPath(name), plat::File::Access::Read);
    while (std::size_t got = f.Read(block.data(), block.size())) total += got;
  }
  if (total == 0) return -1;
  return Seconds(start);
}

struct Figure {
  std::vector<double> runs;
  double Median() const {
    std::vector<double> v = runs;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
  double Min() const { return *std::min_element(runs.begin(), runs.end()); }
  double Max() const { return *std::max_element(runs.begin(), runs.end()); }
};

}  // namespace viewsbench
