// Field encodings of the record stream: bytes written and values read back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/datum.h"
#include "core/record_stream.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Shows what a stream has stored only while its position stands behind the last field; after a
// restart it would cover just what has been read since.
Bytes Written(const CRecordStream& s) { return Bytes(s.GetBuffer(), s.GetBuffer() + s.GetPosition()); }

}  // namespace

// Each row runs one transfer twice on the same stream, storing and then loading, and pins both the
// exact bytes and the value that comes back. The two values may differ: 0.125 goes out as 13 cents
// and returns as 0.13.
TEST(RecordStream, TransferTable) {
  double cents = 0, money = 0, dbl = 0;
  int byte_int = 0, shrt = 0, f1 = 0, f2 = 0, f3 = 0;
  std::int32_t i32 = 0;
  CDatum date;
  std::string text;
  struct Case {
    const char* what;
    std::function<void()> set;                       // the value to store
    std::function<void(CRecordStream&)> transfer;    // the same call stores and loads
    Bytes bytes;
    std::function<void()> check_loaded;
  };
  const auto cents_x = [&](CRecordStream& s) { s.ExchangeCents(cents); };
  // Three bytes: the whole part as a 16-bit number, low byte first, then the hundredths as a
  // signed byte. Both carry the sign, so -3.25 becomes -3 (FD FF) and -25 (E7), while -0.25 keeps
  // its sign in the last byte alone.
  const auto money_x = [&](CRecordStream& s) { s.ExchangeMoney3(money); };
  const auto date_x = [&](CRecordStream& s) { s.ExchangeDate(date); };
  // Narrow integers keep just their low bits and are read back signed: 200 returns as 200 - 256 =
  // -56, 40000 (0x9C40) as 40000 - 65536 = -25536. Cents are clamped instead, 1e12 to 0x7FFFFFFF.
  // A flag counts as set when non-zero, the first in bit 0, so 1, 0, 7 gives 0x05. Texts are UTF-8
  // in memory but take one byte a character in the field, whose last byte stays zero: a width of 4
  // holds three characters, an umlaut included.
  const std::vector<Case> cases = {
      {"cents 0.125", [&] { cents = 0.125; }, cents_x, {13, 0, 0, 0}, [&] { EXPECT_DOUBLE_EQ(cents, 0.13); }},
      {"cents -0.125", [&] { cents = -0.125; }, cents_x, {0xF3, 0xFF, 0xFF, 0xFF},
       [&] { EXPECT_DOUBLE_EQ(cents, -0.13); }},
      {"cents beyond int32", [&] { cents = 1e12; }, cents_x, {0xFF, 0xFF, 0xFF, 0x7F},
       [&] { EXPECT_DOUBLE_EQ(cents, 21474836.47); }},
      {"money3 -0.25", [&] { money = -0.25; }, money_x, {0, 0, 0xE7}, [&] { EXPECT_DOUBLE_EQ(money, -0.25); }},
      {"money3 -3.25", [&] { money = -3.25; }, money_x, {0xFD, 0xFF, 0xE7}, [&] { EXPECT_DOUBLE_EQ(money, -3.25); }},
      {"money3 3.07", [&] { money = 3.07; }, money_x, {3, 0, 7}, [&] { EXPECT_DOUBLE_EQ(money, 3.07); }},
      {"byteint 200", [&] { byte_int = 200; }, [&](CRecordStream& s) { s.ExchangeByteInt(byte_int); }, {200},
       [&] { EXPECT_EQ(byte_int, -56); }},
      {"short 40000", [&] { shrt = 40000; }, [&](CRecordStream& s) { s.ExchangeShort(shrt); }, {0x40, 0x9C},
       [&] { EXPECT_EQ(shrt, -25536); }},
      {"int -2", [&] { i32 = -2; }, [&](CRecordStream& s) { s.ExchangeInt(i32); }, {0xFE, 0xFF, 0xFF, 0xFF},
       [&] { EXPECT_EQ(i32, -2); }},
      {"double 1.5", [&] { dbl = 1.5; }, [&](CRecordStream& s) { s.ExchangeDouble(dbl); },
       {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, [&] { EXPECT_EQ(dbl, 1.5); }},
      {"date", [&] { date = CDatum(24, 12, 2005); }, date_x, {24, 12, 0xD5, 0x07},
       [&] { EXPECT_EQ(date.Format(), "24.12.2005"); }},
      {"unset date", [&] { date = CDatum(); }, date_x, {0, 0, 0, 0}, [&] { EXPECT_FALSE(date.IsSet()); }},
      {"flags3", [&] { f1 = 1, f2 = 0, f3 = 7; }, [&](CRecordStream& s) { s.ExchangeFlags3(f1, f2, f3); }, {0x05},
       [&] { EXPECT_EQ(f1 * 100 + f2 * 10 + f3, 101); }},
      {"text", [&] { text = "Müller"; }, [&](CRecordStream& s) { s.ExchangeText(text, 8); },
       {'M', 0xFC, 'l', 'l', 'e', 'r', 0, 0}, [&] { EXPECT_EQ(text, "Müller"); }},
      {"text cut", [&] { text = "abcdef"; }, [&](CRecordStream& s) { s.ExchangeText(text, 4); }, {'a', 'b', 'c', 0},
       [&] { EXPECT_EQ(text, "abc"); }},
      {"text cut behind an umlaut", [&] { text = "Müller"; }, [&](CRecordStream& s) { s.ExchangeText(text, 4); },
       {'M', 0xFC, 'l', 0}, [&] { EXPECT_EQ(text, "Mül"); }},
      {"text cut after a long ASCII run", [&] { text = "abcdefghijkl\xC3\xA4"; },
       [&](CRecordStream& s) { s.ExchangeText(text, 11); }, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 0},
       [&] { EXPECT_EQ(text, "abcdefghij"); }},
      {"text fills its field", [&] { text = "abcdefghi\xE2\x82\xAC"; },
       [&](CRecordStream& s) { s.ExchangeText(text, 11); }, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0x80, 0},
       [&] { EXPECT_EQ(text, "abcdefghi\xE2\x82\xAC"); }},
      {"text of characters 1252 lacks", [&] { text = "a\xE2\x88\x9E\xE2\x80\xA6"; },
       [&](CRecordStream& s) { s.ExchangeText(text, 5); }, {'a', '?', 0x85, 0, 0},
       [&] { EXPECT_EQ(text, "a?\xE2\x80\xA6"); }},
      {"flags1", [&] { f1 = 5; }, [&](CRecordStream& s) { s.ExchangeFlags1(f1); }, {0x01},
       [&] { EXPECT_EQ(f1, 1); }},
      {"flags2", [&] { f1 = 0, f2 = -1; }, [&](CRecordStream& s) { s.ExchangeFlags2(f1, f2); }, {0x02},
       [&] { EXPECT_EQ(f1 * 10 + f2, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CRecordStream s(64, CRecordStream::kStore);
    c.set();
    c.transfer(s);
    EXPECT_EQ(Written(s), c.bytes) << c.what;
    // Without this reset a load that did nothing could still find the stored value in place and
    // pass.
    cents = money = dbl = 0;
    byte_int = shrt = f1 = f2 = f3 = 0;
    i32 = 0;
    date = CDatum();
    text.clear();
    // The same buffer is now read from its start. Loading must end where storing ended, or the
    // fields behind this one in a record would shift.
    s.Restart(CRecordStream::kLoad);
    c.transfer(s);
    EXPECT_EQ(s.GetPosition(), static_cast<int>(c.bytes.size())) << c.what;
    c.check_loaded();
  }
}

// Stored texts read back up to the first zero, whatever follows it, into a string
// that held a longer text before.
TEST(RecordStream, TextFieldsEndAtTheFirstZero) {
  struct Case {
    const char* what;
    std::string stored;  // the field's bytes
    std::string text;    // read back, UTF-8
  };
  // 0xFC is ü in code page 1252, so a read that ran past the zero would show up as extra
  // characters. Eight of them fill a whole 8-byte word with bytes outside ASCII.
  const std::string junk = "\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC";
  // The zero lies at offset 3 inside the first word, at 8 as the start of the second, or at 10
  // behind an umlaut. Without a zero the text takes the field's full width.
  const Case cases[] = {
      {"empty, junk behind", std::string(1, '\0') + junk, ""},
      {"zero inside a word, umlauts behind", std::string("abc", 3) + '\0' + junk, "abc"},
      {"zero starts the second word", std::string("abcdefgh") + '\0' + junk, "abcdefgh"},
      {"umlaut before the zero", std::string("abcdefg\xFCij") + '\0' + junk, "abcdefg\xC3\xBCij"},
      {"no zero at all", std::string(24, 'x'), std::string(24, 'x')},
      {"field shorter than a word", std::string("ab\xE4\0\0", 5), "ab\xC3\xA4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes(c.stored.begin(), c.stored.end());
    CRecordStream s(1, CRecordStream::kLoad);
    s.View(bytes.data(), static_cast<int>(bytes.size()), CRecordStream::kLoad);
    std::string text(30, 'o');
    s.ExchangeText(text, static_cast<int>(bytes.size()));
    EXPECT_EQ(text, c.text);
    // The whole field is consumed even when the text ends early: the first row yields no
    // characters but moves the position by 9.
    EXPECT_EQ(s.GetPosition(), static_cast<int>(bytes.size()));
  }
}

// A stored text leaves zeros behind it in its field, whatever the buffer held,
// and nothing beyond the field.
TEST(RecordStream, StoredTextsFillTheirFieldWithZeros) {
  const struct {
    std::string text;
    Bytes buffer;  // after the text went into a 6-byte field of an 8-byte buffer
  } cases[] = {
      {"ab", {'a', 'b', 0, 0, 0, 0, 0xEE, 0xEE}},
      {"\xC3\xA4" "b", {0xE4, 'b', 0, 0, 0, 0, 0xEE, 0xEE}},
      {"", {0, 0, 0, 0, 0, 0, 0xEE, 0xEE}},
  };
  for (const auto& c : cases) {
    // 0xEE occurs neither in the texts nor in the padding, so a byte missed inside the field and a
    // byte written behind it both show.
    Bytes buffer(8, 0xEE);
    CRecordStream s(1, CRecordStream::kStore);
    s.View(buffer.data(), static_cast<int>(buffer.size()), CRecordStream::kStore);
    std::string text = c.text;
    s.ExchangeText(text, 6);
    EXPECT_EQ(buffer, c.buffer) << c.text;
  }
}

// One bit a flag, lowest bit first, so 100 flags take 13 bytes. Flag 9 is bit 1 of byte 1 (0x02),
// flag 99 is bit 3 of byte 12 (0x08), as 12 * 8 + 3 = 99.
TEST(RecordStream, HundredFlags) {
  int flags[100] = {};
  flags[9] = 5;
  flags[99] = 1;
  CRecordStream s(32, CRecordStream::kStore);
  s.ExchangeBits(flags, 100);
  ASSERT_EQ(s.GetPosition(), 13);
  EXPECT_EQ(s.GetBuffer()[1], 0x02);
  EXPECT_EQ(s.GetBuffer()[12], 0x08);
  int back[100];
  // Starts from 7 so that loading has to write the cleared flags as 0, not just leave them alone.
  for (int& f : back) f = 7;
  s.Restart(CRecordStream::kLoad);
  s.ExchangeBits(back, 100);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(back[i], (i == 9 || i == 99) ? 1 : 0) << i;
}

// A skipped field does not close the stream: after the second int is refused at position 4, a
// one-byte field still takes the last place.
TEST(RecordStream, FieldThatDoesNotFitIsSkipped) {
  CRecordStream s(5, CRecordStream::kStore);
  std::int32_t a = 1, b = 2;
  char c = 'x';
  s.ExchangeInt(a);
  s.ExchangeInt(b);  // no room: skipped, position stays
  EXPECT_EQ(s.GetPosition(), 4);
  s.ExchangeByte(c);
  EXPECT_EQ(s.GetPosition(), 5);
  EXPECT_EQ(s.GetBuffer()[4], 'x');
}

TEST(RecordStream, ScrambleRoundTrip) {
  CRecordStream s(300, CRecordStream::kStore);
  for (int i = 0; i < 300; ++i) {
    char c = static_cast<char>(i);
    s.ExchangeByte(c);
  }
  const Bytes plain = Written(s);
  s.Scramble();
  EXPECT_TRUE(s.IsScrambled());
  const Bytes scrambled = Written(s);
  EXPECT_NE(scrambled, plain);
  // Every row is a permutation: 256 distinct bytes at one column give 256 distinct.
  CRecordStream column(8 * 256, CRecordStream::kStore);
  // Each value is written eight times in a row, so offset b * 8 + row holds b before scrambling
  // and every row meets all 256 values.
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    for (int k = 0; k < 8; ++k) column.ExchangeByte(c);
  }
  column.Scramble();
  for (int row = 0; row < 8; ++row) {
    bool seen[256] = {};
    for (int b = 0; b < 256; ++b) seen[column.GetBuffer()[b * 8 + row]] = true;
    for (bool x : seen) EXPECT_TRUE(x) << row;
  }
  s.Unscramble(300);
  EXPECT_FALSE(s.IsScrambled());
  EXPECT_EQ(Written(s), plain);
}
