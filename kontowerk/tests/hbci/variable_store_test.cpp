// Named values: escaping both ways, the store's look-ups and the integer setters.
#include <gtest/gtest.h>

#include "hbci/mem_file.h"
#include "hbci/variable_store.h"

TEST(HbciEscaping, EscapesAndUnescapesEachSeparator) {
  struct Case { const char* raw; const char* escaped; };
  const Case cases[] = {
      {"a+b", "a?+b"}, {"a:b", "a?:b"}, {"it's", "it?'s"}, {"x@y", "x?@y"}, {"why?", "why??"},
      {"?+:'@", "???+?:?'?@"}, {"??+", "?????+"}, {"plain", "plain"}, {"", ""},
  };
  for (const Case& c : cases) {
    CHbciVariable v;
    v.SetText(c.raw);
    EXPECT_EQ(v.GetEscaped().View(), c.escaped) << c.raw;
    v.SetUnescaped(c.escaped);
    EXPECT_EQ(v.Text(), c.raw) << c.escaped;
  }
}

// Names match without regard to case, and the spelling used at creation is kept. Find and GetAt
// give an unset variable for an unknown name or an index out of range, so callers need no null
// check.
TEST(HbciVariableStore, GetCreatesFindDoesNot) {
  CHbciVariableStore store;
  EXPECT_EQ(store.Find("pin").Kind(), CHbciVariable::kUnset);
  store.Get("PIN").SetText("12345");
  EXPECT_EQ(store.Find("pin").Text(), "12345");
  EXPECT_EQ(&store.Get("Pin"), &store.Find("pIN"));
  EXPECT_EQ(store.GetAt(0).Name(), "PIN");
  EXPECT_EQ(store.GetAt(100).Kind(), CHbciVariable::kUnset);
  EXPECT_EQ(store.GetAt(-1).Kind(), CHbciVariable::kUnset);
  // A new variable holds the empty text, so a template can use it.
  EXPECT_EQ(store.Get("leer").Kind(), CHbciVariable::kText);
}

TEST(HbciVariableStore, FullStoreAndEmptyNameGiveTheSpare) {
  CHbciVariableStore store;
  for (int i = 0; i < CHbciVariableStore::kSize; ++i) store.Get("v" + std::to_string(i)).SetInt(i);
  // With all kSize places taken, Get still returns a usable variable, but what is written to it
  // cannot be found again by name.
  CHbciVariable& spare = store.Get("one-too-many");
  spare.SetText("lost");
  EXPECT_EQ(store.Find("one-too-many").Kind(), CHbciVariable::kUnset);
  // An empty name also gives the spare, and the text "lost" written before must not show through.
  EXPECT_EQ(store.Get("").Kind(), CHbciVariable::kUnset);
  EXPECT_EQ(store.Find("v99").Text(), "99");
  store.Reset();
  EXPECT_EQ(store.Find("v0").Kind(), CHbciVariable::kUnset);
}

TEST(HbciVariable, IntegerSettersAndBinary) {
  CHbciVariable v;
  v.SetInt(-42);
  EXPECT_EQ(v.Text(), "-42");
  // AddInt takes the leading digits and drops the rest, so 7abc plus 1 gives 8.
  v.SetText("7abc");
  v.AddInt(1);
  EXPECT_EQ(v.Text(), "8");
  // The length is given because the data contains a zero byte, which would otherwise end the
  // string.
  MemFile file(std::string("xyz\0'+", 6));
  unsigned char skip = 0;
  file.ReadByte(&skip);
  // One of the six bytes has been read, so asking for six fails. The failed call must not consume
  // anything, since the next one still gets all five.
  EXPECT_FALSE(v.SetBinary(file, 6));
  ASSERT_TRUE(v.SetBinary(file, 5));
  EXPECT_EQ(v.Kind(), CHbciVariable::kBinary);
  MemFile out;
  // Binary data is written with its length in front and without escaping, so the quote and the
  // plus stay as they are.
  EXPECT_EQ(v.WriteEncoded(out), 1);
  EXPECT_EQ(out.Bytes(), std::string("@5@yz\0'+", 8));
  // The copy replaces what the file held before; the encoded form is gone.
  v.CopyBinaryTo(out);
  EXPECT_EQ(out.Bytes(), std::string("yz\0'+", 5));
  v.SetBinary("");
  MemFile none;
  // Empty binary data writes nothing, not even a zero length, which the segment reader refuses.
  EXPECT_EQ(v.WriteEncoded(none), 0);
  EXPECT_EQ(none.Length(), 0u);
}
