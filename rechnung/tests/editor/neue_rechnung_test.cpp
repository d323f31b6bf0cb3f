// A new invoice as the address view makes it, from the editor's opening to the
// append after OK: each step reads "rechnung.dat" only where no cache holds the
// file (a change less than two seconds old, or none since the index was built),
// and then once: the proposal's read builds the index and gives the number, the
// number check's read at OK serves the append under one hold of the guard. No
// message is shown while that hold lasts; a number taken meanwhile is replaced.
// The document gets the number, slot and Nummer that a scan of the file gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "data/beleg_index.h"
#include "editor/rechnung_nummer.h"
#include "editor_env.h"
#include "other_copy.h"
#include "scan_counter.h"
#include "testsupport/file_clock.h"

namespace {

using testenv::ScanCounter;

// Slot, Nummer and number that an append of a document numbered from `from` on
// takes, by a scan of every slot.
struct Erwartet {
  int slot = 0;
  std::int32_t nummer = 0;
  std::int32_t ext = 0;
  bool operator==(const Erwartet&) const = default;
};

Erwartet Gescannt(std::int32_t from) {
  Erwartet e{-1, 0, from};
  std::set<std::int32_t> carried;
  std::int32_t largest = 0;
  int slots = 0;
  for (CRechnung r; r.ReadNext(nullptr, 1); ++slots) {
    if (r.Belegt != 1 && e.slot < 0) e.slot = r.Dnr;
    carried.insert(r.Extern);
    largest = std::max(largest, r.Nummer);
  }
  if (e.slot < 0) e.slot = slots;
  e.nummer = std::max(slots + 1, largest + 1);
  while (carried.count(e.ext)) ++e.ext;
  return e;
}

std::ostream& operator<<(std::ostream& out, const Erwartet& e) {
  return out << "slot " << e.slot << ", Nummer " << e.nummer << ", number " << e.ext;
}

class NeueRechnungTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    for (std::int32_t n : {1, 2, 4}) AddDokument(n);
    CRechnung weg;
    ASSERT_EQ(weg.Load(1), 1);
    ASSERT_EQ(weg.Delete(-1), 1);  // slot 1 free, its number 2 still carried
    Set("rnr", 1);
    // The customer the editor loads, found through the number index of
    // "adress.dat" from now on.
    kunde_ = testenv::AddKunde("Muster GmbH");
    CAdresse a;
    ASSERT_EQ(a.LoadByNummer(kunde_), 1);
  }

  // Another copy gives the first document a new date: a change of the file
  // that this copy did not make.
  static void OtherSaves() {
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    other.SetKeepExtern(1);
    CRechnung r;
    ASSERT_EQ(other.Read(0, r), 1);
    r.Date = CDatum(1, 12, 2026);
    ASSERT_EQ(other.Write(r), 1);
  }
  // Whether another copy could take the guard of "rechnung.dat" now.
  static bool GuardFree() {
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    const bool free = other.TryHoldGuard() == 1;
    if (free) other.ReleaseGuard();
    return free;
  }

  // The address view's new document: the editor opens (its proposal), `at_ok`
  // runs, then OK is pressed until the editor closes; the document is appended.
  // The scans of the opening and of OK up to the append are counted.
  struct Ablauf {
    int open_scans = -1;
    int ok_scans = -1;
    bool held_to_append = false;  // no other copy could take the guard from OK to the append
    Erwartet stored;
  };
  Ablauf NewInvoice(const std::function<void()>& at_ok, Erwartet* expected) {
    Ablauf a;
    const CNeueRechnung neu;
    CRechnung r = Neu();
    r.iKundennummer = kunde_;
    ScanCounter open;
    std::optional<ScanCounter> ok;
    on_document = [&](CRechnungEditModel& m) {
      a.open_scans = open.scans;
      at_ok();
      *expected = Gescannt(m.Rechnung().Extern);
      ok.emplace();
      for (int presses = 0; presses < 3; ++presses)
        if (m.OK() == CRechnungEditModel::OkErgebnis::kSchliessen) return 1;
      return 0;
    };
    if (r.Edit(nullptr) != 1) return a;
    a.held_to_append = !GuardFree();
    if (AppendNeueRechnung(r) != 1) return a;
    a.ok_scans = ok->scans;
    a.stored = {r.Dnr, r.Nummer, r.Extern};
    return a;
  }

  std::int32_t kunde_ = 0;
};

TEST_F(NeueRechnungTest, EachStepReadsTheFileOnlyWhereNoCacheHoldsIt) {
  const testsupport::FileClock clock;
  const struct {
    const char* when;
    std::function<void()> before_open, at_ok;
    int open_scans, ok_scans;
  } rows[] = {
      {"right after another copy's save", [] { OtherSaves(); }, [] {}, 1, 1},
      {"3 s after another copy's save, 3 s before OK",
       [&] {
         OtherSaves();
         clock.LetTimePass();
       },
       [&] { clock.LetTimePass(); }, 1, 0},
      {"right after a save, 3 s before OK", [] { OtherSaves(); }, [&] { clock.LetTimePass(); }, 1, 1},
      {"a new program on a folder whose side file fits",
       [&] {
         clock.LetTimePass();
         GetBelegIndex().ForEachInvoice([](CRechnung&) {}, [] {});  // writes the side file
         GetBelegIndex() = CBelegIndex();
         g_RechnungDatei.Reset();
       },
       [] {}, 0, 0},
      {"right after another copy's save, the guard taken back at the first OK",
       [] { OtherSaves(); },
       [] { EXPECT_TRUE(GuardFree()); }, 1, 1},
  };
  for (const auto& row : rows) {
    row.before_open();
    Erwartet expected;
    const Ablauf a = NewInvoice(row.at_ok, &expected);
    EXPECT_EQ(a.open_scans, row.open_scans) << row.when;
    EXPECT_EQ(a.ok_scans, row.ok_scans) << row.when;
    EXPECT_EQ(a.stored, expected) << row.when;
    EXPECT_TRUE(a.held_to_append) << row.when;
    EXPECT_TRUE(GuardFree()) << row.when;
  }
  EXPECT_TRUE(messages.empty());
}

// While a message shows, the guard is free for the other copies; the number is
// checked again after the warnings, so that one taken while they showed is
// replaced before the editor closes. One that another copy's save gives a
// document after OK (a save needs no guard) is replaced at the append: on a
// clock of whole seconds that save keeps the file's stamp, and only the count
// file shows that the check at OK no longer holds.
TEST_F(NeueRechnungTest, NoMessageShowsWhileTheGuardIsHeldAndANumberTakenMeanwhileIsReplaced) {
  const testsupport::FileClock clock(testsupport::FileClock::kSecond);
  std::vector<bool> free_at_message;
  std::function<void()> while_shown = [] {};
  GetEditorPorts().message = [&](const std::string& text, unsigned flags) {
    free_at_message.push_back(GuardFree());
    while_shown();
    while_shown = [] {};
    return Answer(text, flags);
  };
  // Another copy appends an invoice with the number the editor proposed.
  const auto other_takes = [](std::int32_t number) {
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    other.SetKeepExtern(1);
    CRechnung r = Neu();
    r.Extern = number;
    ASSERT_EQ(other.Append(r), 1);
  };
  // Another copy saves the first document with that number.
  const auto other_gives = [](std::int32_t number) {
    testenv::OtherCopy<CRechnung> other("rechnung.dat");
    other.SetKeepExtern(1);
    CRechnung r;
    ASSERT_EQ(other.Read(0, r), 1);
    r.Extern = number;
    ASSERT_EQ(other.Write(r), 1);
  };
  const struct {
    const char* when;
    bool rabatt;  // a discount while the discount field is switched off: warning 280
    bool taken_before_ok, taken_at_warning, given_after_ok;
    std::vector<int> shown;
  } rows[] = {
      {"number taken before OK", false, true, false, false, {IDS_NUMMER_VERGEBEN}},
      {"a warning", true, false, false, false, {IDS_WARN_RABATT}},
      {"number taken while the warning shows", true, false, true, false,
       {IDS_WARN_RABATT, IDS_NUMMER_VERGEBEN, IDS_WARN_RABATT}},
      {"number given to a document by another copy's save after OK", false, false, false, true,
       {IDS_NUMMER_VERGEBEN}},
  };
  for (const auto& row : rows) {
    Set("RabattDrucken", row.rabatt ? 0 : 1);
    messages.clear();
    free_at_message.clear();
    const CNeueRechnung neu;
    CRechnung r = Neu();
    r.Rabatt = row.rabatt ? 500 : 0;
    std::set<std::int32_t> proposed;
    on_document = [&](CRechnungEditModel& m) {
      proposed.insert(m.Rechnung().Extern);
      if (row.taken_before_ok) other_takes(m.Rechnung().Extern);
      if (row.taken_at_warning) while_shown = [&] { other_takes(m.Rechnung().Extern); };
      for (int presses = 0; presses < 3; ++presses)
        if (m.OK() == CRechnungEditModel::OkErgebnis::kSchliessen) return 1;
      return 0;
    };
    ASSERT_EQ(r.Edit(nullptr), 1) << row.when;
    if (row.given_after_ok) other_gives(r.Extern);
    const Erwartet expected = Gescannt(r.Extern);
    ASSERT_EQ(AppendNeueRechnung(r), 1) << row.when;
    EXPECT_EQ(r.Extern, expected.ext) << row.when << ": not carried by another document";
    std::vector<std::string> texts;
    for (int id : row.shown) texts.push_back(EditorString(id));
    EXPECT_EQ(messages, texts) << row.when;
    EXPECT_EQ(free_at_message, std::vector<bool>(row.shown.size(), true)) << row.when;
    EXPECT_TRUE(GuardFree()) << row.when;
  }
}

}  // namespace
