// The journal, dunning, direct-debit and address views fill their lists while
// another running copy changes a document the document index has not read yet:
// the index starts its look-up again, and each view shows every document once,
// its sum row the sum of exactly the rows shown.
#include <functional>
#include <set>
#include <string>

#include "core/progress.h"
#include "data/beleg_index.h"
#include "data/tables.h"
#include "fresh_data.h"
#include "listen_env.h"
#include "other_copy.h"
#include "testsupport/file_clock.h"
#include "views/adressen/adress_view_model.h"
#include "views/einzug/einzug_model.h"
#include "views/journal/journal_model.h"
#include "views/liste/beleg_rows.h"
#include "views/mahnung/mahnung_model.h"

namespace {

using listentest::ListenTest;

constexpr int kDocuments = 150;
constexpr int kChanged = 120;  // in the second window of a scan
constexpr std::int64_t kBrutto = 11600;

// Runs a change once, at the first step of the next scan's progress bar: the
// index has read the first window of documents and not yet the rest.
class FirstStep : public IProgressTarget {
 public:
  explicit FirstStep(std::function<void()> change) : change_(std::move(change)) { SetProgressTarget(this); }
  ~FirstStep() override { SetProgressTarget(nullptr); }
  void CreateControl(bool) override {}
  void SetPosition(int) override {
    if (change_) std::exchange(change_, nullptr)();
  }
  void DestroyControl() override {}
  bool Ran() const { return !change_; }

 private:
  std::function<void()> change_;
};

// Another copy makes the document a quote of another customer: no view lists it.
void ChangeDocument() {
  testenv::OtherCopy<CRechnung> other("rechnung.dat");
  CRechnung r;
  ASSERT_EQ(other.Read(kChanged, r), 1);
  r.Typ = CRechnung::kAngebot;
  r.iKundennummer = 0;
  ASSERT_EQ(other.Write(r), 1);
}

std::multiset<std::intptr_t> DataOf(const views::ViewRows& rows) {
  std::multiset<std::intptr_t> data;
  for (const views::ViewRow& r : rows) data.insert(r.data);
  return data;
}

class IndexRestart : public ListenTest {
 protected:
  void SetUp() override {
    ListenTest::SetUp();
    testenv::RemoveTables(std::initializer_list<CDatenDatei*>{&g_EinzugDatei});
    kunde = AddKunde("Bäckerei Müller");
    const std::int32_t artikel = AddArtikel("1", "Kaffee", 10000);
    expected.clear();
    for (int i = 0; i < kDocuments; ++i) {
      const CRechnung r = AddRechnung(i + 1, CDatum(1 + i % 28, 12, 2026), artikel, 10000, CRechnung::kRechnung, kunde);
      if (i != kChanged) expected.insert(r.Nummer);
    }
    clock.LetTimePass();
    GetBelegIndex().ForEachInvoice([](CRechnung&) {}, [] {});  // the index is current
  }
  testsupport::FileClock clock;
  std::int32_t kunde = 0;
  std::multiset<std::intptr_t> expected;
};

TEST_F(IndexRestart, RowsComeFromTheLastPassOnly) {
  int made = 0;
  FirstStep step(ChangeDocument);
  const views::ViewRows rows = views::RowsInPeriod(CDatum(1, 12, 2026), CDatum(31, 12, 2026), [&](CRechnung& r) {
    ++made;
    views::ViewRow row;
    row.data = r.Nummer;
    return std::optional<views::ViewRow>(row);
  });
  ASSERT_TRUE(step.Ran());
  EXPECT_GT(made, static_cast<int>(rows.size()));  // the look-up started again
  EXPECT_EQ(DataOf(rows), expected);
}

// Each view is made first (it reads its names then), and fills its list with
// the change made during the fill.
TEST_F(IndexRestart, EachViewShowsEveryDocumentOnceAndSumsWhatItShows) {
  const std::string sum = views::FormatCents64((kDocuments - 1) * kBrutto);
  const struct {
    const char* view;
    // The rows shown and the sum row's gross (or open) sum.
    std::function<std::pair<std::multiset<std::intptr_t>, std::string>(std::int32_t kunde)> fill;
  } views[] = {
      {"Journal",
       [](std::int32_t) {
         CJournalModel m(DefaultJournalViewPorts());
         FirstStep step(ChangeDocument);
         m.Refresh();
         EXPECT_TRUE(step.Ran());
         return std::make_pair(DataOf(m.List().rows), m.List().footer[5]);
       }},
      {"Mahnungen",
       [](std::int32_t) {
         CMahnungModel m(DefaultMahnungViewPorts());
         FirstStep step(ChangeDocument);
         m.Refresh();
         EXPECT_TRUE(step.Ran());
         return std::make_pair(DataOf(m.List().rows), m.List().footer[3]);
       }},
      {"Einzug",
       [](std::int32_t) {
         CEinzugModel m(DefaultEinzugViewPorts());
         FirstStep step(ChangeDocument);
         m.Refresh();
         EXPECT_TRUE(step.Ran());
         return std::make_pair(DataOf(m.Rechnungen().rows), m.Rechnungen().footer[5]);
       }},
      {"Adressen",
       [](std::int32_t kunde) {
         CAdressViewModel m;
         m.Preselect(kunde);
         m.Start();
         FirstStep step(ChangeDocument);
         m.ShowCustomer(kunde);
         EXPECT_TRUE(step.Ran());
         return std::make_pair(DataOf(m.Rows()), m.SumTotal());
       }},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.view);
    SetUp();
    const auto [rows, shown_sum] = v.fill(kunde);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(shown_sum, sum);
  }
}

}  // namespace
