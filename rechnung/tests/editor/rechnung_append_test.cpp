// The append of a new document checks its number again while it holds the
// guard of "rechnung.dat": a number another running copy took in the meantime
// is replaced by the next free one, "rnr" follows and message 154 tells the user.
#include "editor/rechnung_nummer.h"

#include "editor_env.h"

namespace {

// A second running copy: its own store on the same file.
class OtherCopy : public CDatenDatei {
 public:
  OtherCopy() {
    SetControlSize(CRechnung::kStoredSize);
    CRechnung prototype;
    Setup(prototype, 8192, "rechnung.dat", 0, 0);
    SetKeepExtern(1);
  }
};

class RechnungAppendTest : public EditorTest {
 protected:
  std::vector<std::int32_t> Numbers() {
    std::vector<std::int32_t> numbers;
    CRechnung r;
    while (r.ReadNext(nullptr, 0)) numbers.push_back(r.Extern);
    return numbers;
  }
};

TEST_F(RechnungAppendTest, NumberTakenByAnotherCopyIsReplaced) {
  Set("rnr", 7);
  CRechnung mine = Neu();
  on_document = [](CRechnungEditModel& m) { return m.OK() == CRechnungEditModel::OkErgebnis::kSchliessen ? 1 : 0; };
  ASSERT_EQ(mine.Edit(nullptr), 1);
  ASSERT_EQ(mine.Extern, 7);

  OtherCopy other;
  CRechnung theirs = Neu();
  theirs.Extern = 7;
  ASSERT_EQ(other.Append(theirs), 1);
  other.Reset();

  ASSERT_EQ(AppendNeueRechnung(mine), 1);
  EXPECT_EQ(mine.Extern, 8);
  EXPECT_EQ(Get("rnr"), 8);
  EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{7, 8}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EditorString(IDS_NUMMER_VERGEBEN));
}

TEST_F(RechnungAppendTest, FreeNumbersAndQuotesAreAppendedAsTheyAre) {
  AddDokument(3);
  Set("rnr", 3);
  CRechnung invoice = Neu();
  invoice.Extern = 4;
  ASSERT_EQ(AppendNeueRechnung(invoice), 1);
  CRechnung quote = Neu();
  quote.Typ = CRechnung::kAngebot;
  quote.Extern = 0;
  ASSERT_EQ(AppendNeueRechnung(quote), 1);
  EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{3, 4, 0}));
  EXPECT_EQ(Get("rnr"), 3);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
