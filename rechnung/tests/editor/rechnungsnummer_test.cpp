// The number check of a new document follows every change of "rechnung.dat":
// those of this copy (also within one tick of the clock) and those of another
// running copy, appended or written in place later.
#include "editor/rechnung_nummer.h"

#include "editor_env.h"
#include "other_copy.h"

namespace {

// Asks whether an invoice number is taken after each kind of change to the stored documents.
// Vergeben asks on behalf of a fresh document, so no stored one is left out as the asker itself,
// and Stored reloads a slot so that a change starts from what is on file. The first test runs a
// table of changes in order, the second asks on behalf of a stored and a newly appended document.
class RechnungsnummerTest : public EditorTest {
 protected:
  static bool Vergeben(std::int32_t nummer) { return IsRechnungsnummerVergeben(nummer, Neu()); }
  static CRechnung Stored(int slot) {
    CRechnung r;
    EXPECT_EQ(r.Load(slot), 1);
    return r;
  }
};

TEST_F(RechnungsnummerTest, CheckFollowsEveryChangeOfThisAndAnotherCopy) {
  AddDokument(7);
  AddDokument(0, CRechnung::kAngebot);
  const struct {
    const char* step;
    std::function<void()> change;
    std::int32_t nummer;
    // The steps build on each other and cannot be reordered: slot 0 is turned into a quote, turned
    // back, deleted and filled again by the other copy.
    bool vergeben;
  } steps[] = {
      {"stored invoice", [] {}, 7, true},
      {"a quote's number 0 counts for nothing", [] {}, 0, false},
      {"saved as a quote", [] { CRechnung r = Stored(0); r.Typ = CRechnung::kAngebot; ASSERT_EQ(r.Save(), 1); }, 7, false},
      {"an invoice again", [] { CRechnung r = Stored(0); r.Typ = CRechnung::kRechnung; ASSERT_EQ(r.Save(), 1); }, 7, true},
      {"deleted", [] { CRechnung r = Stored(0); ASSERT_EQ(r.Delete(-1), 1); }, 7, false},
      {"appended by another copy",
       [] {
         testenv::OtherCopy<CRechnung> other("rechnung.dat");
         other.SetKeepExtern(1);
         CRechnung r = Neu();
         r.Extern = 9;
         ASSERT_EQ(other.Append(r), 1);
         other.Later();
       },
       9, true},
      {"renumbered in place by another copy",
       [] {
         testenv::OtherCopy<CRechnung> other("rechnung.dat");
         CRechnung r;
         // The append went into slot 0, which the deletion had freed, so the record with number 9
         // is found there.
         ASSERT_EQ(other.Read(0, r), 1);
         ASSERT_EQ(r.Extern, 9);
         r.Extern = 11;
         ASSERT_EQ(other.Write(r), 1);
         other.Later();
       },
       11, true},
      {"its old number is free", [] {}, 9, false},
  };
  for (const auto& s : steps) {
    s.change();
    EXPECT_EQ(Vergeben(s.nummer), s.vergeben) << s.step;
  }
  EXPECT_FALSE(Vergeben(7));
}

TEST_F(RechnungsnummerTest, StoredDocumentDoesNotTakeItsOwnNumberAndAnAppendedOneIsTaken) {
  AddDokument(3);
  const CRechnung self = Stored(0);
  // Slot 0 holds number 3 itself, so asking as that document gives false, while a fresh document
  // asking for 3 gets true.
  EXPECT_FALSE(IsRechnungsnummerVergeben(3, self));
  EXPECT_TRUE(Vergeben(3));
  CRechnung neu = Neu();
  neu.Extern = 4;
  EXPECT_FALSE(Vergeben(4));
  ASSERT_EQ(AppendNeueRechnung(neu), 1);
  EXPECT_TRUE(Vergeben(4));
  // After the append, neu stands for the stored document, so its own number no longer counts
  // against it.
  EXPECT_FALSE(IsRechnungsnummerVergeben(4, neu));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
