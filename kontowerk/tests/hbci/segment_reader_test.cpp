// Reading answers: segments, components, binary data, unwrapping and look-ups.
#include <gtest/gtest.h>

#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/segment_reader.h"
#include "hbci/variable_store.h"
#include "hbci_test_support.h"

namespace {

// The result of ReadMessage is dropped, so a failed read shows up as a message with no segments.
// The file and the reader are gone when the message is returned, so its values must not depend on
// them.
CHbciMessage Read(const std::string& bytes) {
  MemFile file(bytes);
  CHbciSegmentReader reader(file);
  CHbciMessage message;
  reader.ReadMessage(message);
  return message;
}

}  // namespace

TEST(HbciSegmentReader, ReturnCodeSegmentComponentsAndLookUp) {
  CHbciMessage m = Read("HIRMG:2:2+0010::Nachricht entgegengenommen.'HIRMS:4:2:5+3920::Zugelassene Verfahren:900'");
  ASSERT_EQ(m.Count(), 2);
  CHbciSegment& s = m.GetSegment(1);
  EXPECT_EQ(s.name, "HIRMS");
  EXPECT_EQ(s.number, 4);
  EXPECT_EQ(s.version, 2);
  // The fourth part of the head is the reference. It may be missing, as in HIRMG, and then reads
  // as 0.
  EXPECT_EQ(s.reference, 5);
  EXPECT_EQ(s.GetElement(1, 1).Text(), "3920");
  EXPECT_EQ(s.GetElement(1, 2).Text(), "");
  // Two colons in a row make an element that exists with empty text, unlike position 5, which is
  // absent and unset.
  EXPECT_TRUE(s.HasElement(1, 2));
  EXPECT_EQ(s.GetElement(1, 3).Text(), "Zugelassene Verfahren");
  EXPECT_EQ(s.GetElement(1, 4).Text(), "900");
  EXPECT_FALSE(s.HasElement(1, 5));
  EXPECT_FALSE(s.HasElement(2, 1));
  EXPECT_EQ(s.GetElement(1, 5).Kind(), CHbciVariable::kUnset);
  EXPECT_EQ(m.GetSegment(0).reference, 0);
  // The second argument is the reference, not the segment number: 5 matches, -1 accepts whichever
  // reference is there, and 4, the segment's own number, finds nothing. Names match without regard
  // to case.
  EXPECT_EQ(m.FindSegment("hirms", 5), 1);
  EXPECT_EQ(m.FindSegment("HIRMS", -1), 1);
  EXPECT_EQ(m.FindSegment("HIRMS", 4), -1);
  // An index past the end gives an empty segment instead of failing.
  EXPECT_EQ(m.GetSegment(7).name, "");
}

TEST(HbciSegmentReader, ReleaseCharactersAreResolvedOnce) {
  CHbciMessage m = Read("HITXT:3:1+a?+b?:c?'d???+e+M\xFC" "ller'");
  EXPECT_EQ(m.GetSegment(0).GetElement(1, 1).Text(), "a+b:c'd?+e");
  EXPECT_EQ(m.GetSegment(0).GetElement(2, 1).Text(), "Müller");
}

// The six bytes a'b+c: contain a quote, a plus and a colon. Counting by the length keeps them from
// ending the segment or splitting the element.
TEST(HbciSegmentReader, BinaryDataIsTakenWholeByItsLength) {
  CHbciMessage m = Read("HIKAZ:5:5:3+@6@a'b+c:+x:y'HNHBS:6:1+2'");
  ASSERT_EQ(m.Count(), 2);
  const CHbciSegment& s = m.GetSegment(0);
  EXPECT_EQ(s.GetElement(1, 1).Kind(), CHbciVariable::kBinary);
  EXPECT_EQ(s.GetElement(1, 1).Binary(), "a'b+c:");
  EXPECT_EQ(s.GetElement(2, 1).Text(), "x");
  EXPECT_EQ(s.GetElement(2, 2).Text(), "y");
}

TEST(HbciSegmentReader, BadBinaryLengthsFailTheRead) {
  const char* cases[] = {
      "HIKAZ:5:5+@0@'",                     // zero length
      "HIKAZ:5:5+@7@abc'",                  // beyond the remaining bytes
      "HIKAZ:5:5+@99999999999999999999@x'", // overflows
      "HIKAZ:5:5+@12",                      // no closing "@"
      "HIKAZ:5:5+abc?",                     // release character at the end
  };
  // One malformed element makes the whole count 0, even though the segment head before it is well
  // formed.
  for (const char* c : cases) {
    MemFile file{std::string(c)};
    CHbciSegmentReader reader(file);
    EXPECT_EQ(reader.CountSegments(), 0) << c;
  }
}

TEST(HbciSegmentReader, HeadRulesAndUnterminatedSegment) {
  EXPECT_EQ(Read("X::1+a'").Count(), 0);    // empty segment number
  EXPECT_EQ(Read("X:1:+a'").Count(), 0);    // empty version
  EXPECT_EQ(Read("X:1:1:2").Count(), 0);    // reference without "+"
  // The plus closes "b", so it is kept. Nothing closes "c", so it is lost, yet the segment still
  // counts.
  CHbciMessage m = Read("X:1:1+a:b+c");     // ends inside the components
  ASSERT_EQ(m.Count(), 1);
  EXPECT_EQ(m.GetSegment(0).GetElement(1, 2).Text(), "b");
  EXPECT_FALSE(m.GetSegment(0).HasElement(2, 1));
}

// The values 0 to 509 are sent and positions count from 1, so position 500 holds "499". The
// surplus is read up to the closing quote, otherwise HNHBS would not be found as the next segment.
TEST(HbciSegmentReader, ComponentsBeyondFiveHundredAreSkipped) {
  std::string bytes = "HIBIG:2:1";
  for (int i = 0; i < 510; ++i) bytes += "+" + std::to_string(i);
  bytes += "'HNHBS:3:1+1'";
  CHbciMessage m = Read(bytes);
  ASSERT_EQ(m.Count(), 2);
  EXPECT_EQ(m.GetSegment(0).ComponentCount(), 500);
  EXPECT_EQ(m.GetSegment(0).GetElement(500, 1).Text(), "499");
  EXPECT_EQ(m.GetSegment(1).name, "HNHBS");
}

using HbciUnwrap = InTempDir;

TEST_F(HbciUnwrap, EncryptedUnencryptedAndMalformedAnswers) {
  CHbciVariableStore store;
  MemFile out;
  // The dialog id travels escaped as D?+1 and must reach the store as D+1.
  MemFile encrypted(EncryptedAnswer("HIRMG:2:2+0010::ok'", "D?+1"));
  ASSERT_EQ(UnwrapAnswer(encrypted, out, store), 1);
  EXPECT_EQ(out.Bytes(), "HIRMG:2:2+0010::ok'");
  EXPECT_EQ(store.Find("dialogid").Text(), "D+1");

  const std::string plain = "HNHBK:1:3+000000000060+220+D2+1+1:1'HIRMG:2:2+9010::Abbruch'HNHBS:3:1+1'";
  MemFile unencrypted(plain);
  // The same output file is used again, so an exact match shows that the earlier answer was
  // replaced. An unencrypted message is passed on whole, with its HNHBK and HNHBS.
  ASSERT_EQ(UnwrapAnswer(unencrypted, out, store), 1);
  EXPECT_EQ(out.Bytes(), plain);
  EXPECT_EQ(store.Find("dialogid").Text(), "D2");

  // The first answer lacks the HNHBK head, the second has HNVSD ahead of HNVSK, and the third is a
  // web page.
  const char* bad[] = {"HIRMG:2:2+0010::ok'", "HNHBK:1:3+0+220+D+1'HNVSD:999:1+@1@x'HNVSK:998:2+x'",
                       "<html>Fehler</html>"};
  for (const char* b : bad) {
    MemFile answer{std::string(b)};
    EXPECT_EQ(UnwrapAnswer(answer, out, store), 0) << b;
  }
}
