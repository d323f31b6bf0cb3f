// The LZSS coder: round trips over inputs that exercise literals, escapes, long
// runs and ring wrap-around, fixed token streams, and damaged streams.
#include "core/lzss.h"

#include <gtest/gtest.h>

#include "lzss_reference.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const Bytes& data) {
  CMemorySource in(data);
  CMemorySink out;
  CLzss().Encode(in, out);
  return out.bytes;
}

LzssResult Decode(const Bytes& packed, Bytes* data, std::int64_t limit = 1 << 30) {
  CMemorySource in(packed);
  CMemorySink out;
  LzssResult result = CLzss().Decode(in, out, limit);
  *data = out.bytes;
  return result;
}

// Text like that of record files: names, numbers and zero padding.
Bytes RecordLike(std::size_t size, unsigned seed) {
  const char* words[] = {"Meier", "Schulze GmbH", "Hauptstr. ", "Rechnung ", "12,50", "\x01\x01", "Berlin"};
  std::mt19937 gen(seed);
  Bytes data;
  while (data.size() < size) {
    const std::string w = words[gen() % 7];
    data.insert(data.end(), w.begin(), w.end());
    data.insert(data.end(), gen() % 40, 0);
    data.push_back(static_cast<std::uint8_t>(gen()));
  }
  data.resize(size);
  return data;
}

Bytes Random(std::size_t size, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes data(size);
  for (auto& b : data) b = static_cast<std::uint8_t>(gen());
  return data;
}

struct RoundTripCase {
  const char* name;
  Bytes data;
};

TEST(LzssTest, RoundTripsEveryInput) {
  const RoundTripCase cases[] = {
      {"empty", {}},
      {"one escape byte", {0x01}},
      {"run of escape bytes", Bytes(300, 0x01)},
      {"100 equal bytes", Bytes(100, 'a')},
      {"65 bytes, one full look-ahead", Bytes(65, 'z')},
      {"mixed data wrapping the ring", RecordLike(9000, 1)},
      {"long mixed data", RecordLike(300000, 2)},
      {"random data", Random(20000, 3)},
      {"zeros across many rings", Bytes(70000, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes packed = Encode(c.data);
    Bytes back;
    const LzssResult result = Decode(packed, &back);
    EXPECT_EQ(result.status, LzssStatus::Ok);
    EXPECT_EQ(result.consumed, static_cast<std::int64_t>(packed.size()));
    EXPECT_EQ(result.produced, static_cast<std::int64_t>(c.data.size()));
    EXPECT_TRUE(back == c.data);
  }
}

TEST(LzssTest, EncodesFixedTokenStreams) {
  EXPECT_EQ(Encode({}), (Bytes{0x01, 0x00, 0x00}));
  EXPECT_EQ(Encode({0x01}), (Bytes{0x01, 0x01, 0x00, 0x01, 0x00, 0x00}));
  // Two literals (position 0 is never a source), 64 bytes from position 1,
  // 32 from position 2, two literals for the last two bytes, end mark.
  EXPECT_EQ(Encode(Bytes(100, 'a')),
            (Bytes{'a', 'a', 0x01, 0x1F, 0x00, 0x01, 0x2E, 0x00, 'a', 'a', 0x01, 0x00, 0x00}));
}

// The encoder's rule written out plainly: at each token start the longest match
// of the look-ahead (at most 64 bytes, fewer at the end) among all earlier token
// starts at most 4032 bytes back, ring position 0 excepted, the nearest of equally
// long ones; copies cut to 4..15, 32 or 64.
Bytes ExhaustiveEncode(const Bytes& d) {
  Bytes out;
  auto token = [&](std::size_t position, int code) {
    const std::size_t value = (position % 4096) << 4 | static_cast<std::size_t>(code);
    out.insert(out.end(), {0x01, static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)});
  };
  auto literal = [&](std::uint8_t c) {
    if (c == 0x01) token(0, 1);
    else out.push_back(c);
  };
  std::vector<std::size_t> starts;
  if (!d.empty()) literal(d[0]);
  for (std::size_t at = 1; at < d.size();) {
    const int limit = static_cast<int>(std::min<std::size_t>(64, d.size() - at));
    int best = 0;
    std::size_t from = 0;
    const std::uint8_t* current = d.data() + at;
    for (auto it = starts.rbegin(); limit >= 4 && it != starts.rend() && at - *it <= 4032; ++it) {
      if (*it % 4096 == 0) continue;
      const std::uint8_t* source = d.data() + *it;
      int n = 0;
      while (n < limit && source[n] == current[n]) ++n;
      if (n > best) best = n, from = *it;
    }
    starts.push_back(at);
    if (best < 4) {
      literal(d[at++]);
      continue;
    }
    const int covered = best >= 64 ? 64 : best >= 32 ? 32 : std::min(best, 15);
    token(from, covered == 64 ? 15 : covered == 32 ? 14 : covered - 2);
    at += static_cast<std::size_t>(covered);
  }
  token(0, 0);
  return out;
}

// Records of fixed size with long zero runs between short fields.
Bytes ZeroPaddedRecords(std::size_t size, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes data;
  while (data.size() < size) {
    Bytes record(300, 0);
    for (int field = 0; field < 4; ++field) {
      const std::size_t at = static_cast<std::size_t>(field * 70 + gen() % 5);
      for (std::size_t i = 0; i < 3 + gen() % 9; ++i) record[at + i] = static_cast<std::uint8_t>('a' + gen() % 26);
    }
    data.insert(data.end(), record.begin(), record.end());
  }
  data.resize(size);
  return data;
}

TEST(LzssTest, TakesTheLongestMatchTheRuleAllows) {
  Bytes ring_zero = Random(5000, 11);
  // Bytes that only the token at ring position 0 (offset 4096) could give.
  ring_zero.insert(ring_zero.end(), ring_zero.begin() + 4096, ring_zero.begin() + 4096 + 40);
  // 64 bytes repeated 4032 bytes later (the oldest source allowed), and another
  // 64 repeated 4033 bytes later (one byte out of reach).
  Bytes edge = Random(4300, 12);
  std::copy_n(edge.begin() + 100, 64, edge.begin() + 100 + 4032);
  std::copy_n(edge.begin() + 200, 64, edge.begin() + 200 + 4033);
  const RoundTripCase corpus[] = {
      {"records with long zero runs", ZeroPaddedRecords(20000, 13)},
      {"records beyond one read of the window", ZeroPaddedRecords(150000, 16)},
      {"text", RecordLike(12000, 14)},
      {"random bytes", Random(6000, 15)},
      {"ring wrap with a source only at ring position 0", ring_zero},
      {"the window's oldest byte", edge},
      {"zeros across many rings", Bytes(20000, 0)},
      {"short periods", [] {
         Bytes b;
         for (int i = 0; i < 9000; ++i) b.push_back(static_cast<std::uint8_t>("abcabd\x01"[i % 7]));
         return b;
       }()},
  };
  // One coder over all files in a row: nothing of one file reaches the next.
  CLzss lzss;
  for (const auto& c : corpus) {
    SCOPED_TRACE(c.name);
    const Bytes expected = ExhaustiveEncode(c.data);
    EXPECT_TRUE(Encode(c.data) == expected);
    Bytes packed;
    lzss.Encode(c.data.data(), c.data.size(), packed);
    EXPECT_TRUE(packed == expected);
  }
}

TEST(LzssTest, CompressesRepeatedRecords) {
  const Bytes data = RecordLike(100000, 4);
  EXPECT_LT(Encode(data).size(), data.size() / 2);
}

struct DecodeCase {
  const char* name;
  Bytes packed;
  std::string expected;
};

TEST(LzssTest, DecodesHandMadeStreams) {
  const std::string a32(32, 'a');
  const DecodeCase cases[] = {
      {"overlapping copy from position 0", {'a', 'b', 0x01, 0x04, 0x00, 0x01, 0x00, 0x00}, "abababab"},
      {"literal escape", {'x', 0x01, 0x01, 0x00, 'y', 0x01, 0x00, 0x00}, "x\x01y"},
      {"copy of 15 bytes", {'a', 0x01, 0x0D, 0x00, 0x01, 0x00, 0x00}, std::string(16, 'a')},
      {"copy of 32 bytes", {'a', 0x01, 0x0E, 0x00, 0x01, 0x00, 0x00}, std::string(33, 'a')},
      {"copy of 64 bytes from position 1", {'b', 'a', 0x01, 0x1F, 0x00, 0x01, 0x00, 0x00}, "b" + std::string(65, 'a')},
      {"end mark with a position", {'q', 0x01, 0x30, 0x00}, "q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes back;
    const LzssResult result = Decode(c.packed, &back);
    EXPECT_EQ(result.status, LzssStatus::Ok);
    EXPECT_EQ(result.consumed, static_cast<std::int64_t>(c.packed.size()));
    EXPECT_EQ(std::string(back.begin(), back.end()), c.expected);
  }
}

TEST(LzssTest, StopsAtTheEndMarkAndReportsDamage) {
  Bytes back;
  // Bytes behind the end mark are not read as part of the stream.
  LzssResult result = Decode({'a', 0x01, 0x00, 0x00, 'z', 'z'}, &back);
  EXPECT_EQ(result.status, LzssStatus::Ok);
  EXPECT_EQ(result.consumed, 4);
  EXPECT_EQ(back, Bytes{'a'});

  const Bytes truncated[] = {{}, {'a', 'b'}, {'a', 0x01}, {'a', 0x01, 0x00}};
  for (const auto& packed : truncated) {
    EXPECT_EQ(Decode(packed, &back).status, LzssStatus::Truncated);
  }

  result = Decode({'a', 0x01, 0x1F, 0x00, 0x01, 0x00, 0x00}, &back, 10);
  EXPECT_EQ(result.status, LzssStatus::TooLong);
  EXPECT_EQ(result.produced, 10);
}

Bytes ReferenceEncode(const Bytes& data) {
  CMemorySource in(data);
  CMemorySink out;
  CLzssReference().Encode(in, out);
  return out.bytes;
}

LzssResult ReferenceDecode(const Bytes& packed, Bytes* data) {
  CMemorySource in(packed);
  CMemorySink out;
  LzssResult result = CLzssReference().Decode(in, out, 1 << 30);
  *data = out.bytes;
  return result;
}

// Fixed-size records as the data files hold them: texts padded with zeros, ints.
Bytes RecordFile(std::size_t size, unsigned seed) {
  const char* names[] = {"Meier", "Schulze", "Becker", "Kr\xFCger", "Wagner"};
  std::mt19937 gen(seed);
  Bytes data;
  while (data.size() < size) {
    Bytes record(952, 0);
    const std::string name = std::string(names[gen() % 5]) + " " + std::to_string(gen() % 1000);
    std::copy(name.begin(), name.end(), record.begin() + 9);
    for (int i = 0; i < 8; ++i) record[static_cast<std::size_t>(100 + i)] = static_cast<std::uint8_t>(gen() % 3);
    record[0] = 1;
    record[1] = static_cast<std::uint8_t>(data.size() / 952);
    data.insert(data.end(), record.begin(), record.end());
  }
  data.resize(size);
  return data;
}

TEST(LzssTest, AgreesWithTheReferenceCoderBothWays) {
  const RoundTripCase corpus[] = {
      {"empty", {}},
      {"escapes", Bytes(300, 0x01)},
      {"100 equal bytes", Bytes(100, 'a')},
      {"record-like text", RecordLike(300000, 5)},
      {"record file", RecordFile(400000, 6)},
      {"random data", Random(50000, 7)},
      {"zeros across many rings", Bytes(70000, 0)},
      {"short periods", [] {
         Bytes b;
         for (int i = 0; i < 20000; ++i) b.push_back(static_cast<std::uint8_t>("abcabd\x01"[i % 7]));
         return b;
       }()},
  };
  std::size_t new_total = 0, old_total = 0;
  for (const auto& c : corpus) {
    SCOPED_TRACE(c.name);
    const Bytes fresh = Encode(c.data);
    const Bytes old = ReferenceEncode(c.data);
    Bytes back;
    EXPECT_EQ(ReferenceDecode(fresh, &back).status, LzssStatus::Ok);
    EXPECT_TRUE(back == c.data) << "new stream, old decoder";
    const LzssResult result = Decode(old, &back);
    EXPECT_EQ(result.status, LzssStatus::Ok);
    EXPECT_EQ(result.consumed, static_cast<std::int64_t>(old.size()));
    EXPECT_TRUE(back == c.data) << "old stream, new decoder";
    EXPECT_LE(fresh.size(), old.size() + old.size() / 50 + 3);
    new_total += fresh.size();
    old_total += old.size();
  }
  EXPECT_LE(new_total, old_total + old_total / 50);
}

TEST(LzssTest, DamagedStreamsDecodeLikeTheReference) {
  std::mt19937 gen(8);
  const Bytes good = Encode(RecordLike(5000, 9));
  for (int round = 0; round < 300; ++round) {
    Bytes packed = good;
    for (int i = 0; i < 4; ++i) packed[gen() % packed.size()] = static_cast<std::uint8_t>(gen());
    packed.resize(gen() % packed.size() + 1);
    Bytes fresh, old;
    const std::int64_t limit = 1 + gen() % 8000;
    CMemorySource in(packed);
    CMemorySink out;
    const LzssResult expected = CLzssReference().Decode(in, out, limit);
    const LzssResult result = Decode(packed, &fresh, limit);
    EXPECT_EQ(result.status, expected.status) << round;
    EXPECT_EQ(result.consumed, expected.consumed) << round;
    EXPECT_EQ(result.produced, expected.produced) << round;
    EXPECT_TRUE(fresh == out.bytes) << round;
  }
}

// The 8-bit sum of every length and alignment up to a few lanes, from any
// start, and of a long block of 0xFF whose lanes wrap many times.
TEST(ByteSumTest, AddsModulo256) {
  const Bytes data = Random(300, 7);
  for (std::size_t from = 0; from < 40; ++from) {
    for (std::size_t n = 0; from + n <= data.size(); n += 13) {
      unsigned expected = 200;
      for (std::size_t i = from; i < from + n; ++i) expected += data[i];
      EXPECT_EQ(ByteSum(data.data() + from, n, 200), static_cast<std::uint8_t>(expected)) << from << "+" << n;
    }
  }
  const Bytes ones(100003, 0xFF);
  EXPECT_EQ(ByteSum(ones.data(), ones.size()), static_cast<std::uint8_t>(100003u * 0xFF));
}

// Hands out a block in pieces of 1 to 13 bytes.
class TrickleSource : public CByteSource {
 public:
  TrickleSource(const Bytes& data, unsigned seed) : data_(data), gen_(seed) {}
  std::size_t Read(std::uint8_t* buffer, std::size_t n) override {
    const std::size_t take = std::min({n, data_.size() - pos_, static_cast<std::size_t>(1 + gen_() % 13)});
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(pos_), take, buffer);
    pos_ += take;
    return take;
  }

 private:
  const Bytes& data_;
  std::mt19937 gen_;
  std::size_t pos_ = 0;
};

// The streaming decoder, fed in small pieces, gives what the decoder over the
// whole block gives: for streams longer than its input and output blocks,
// damaged ones and limits that cut them anywhere.
TEST(LzssTest, DecodesAStreamReadInPiecesLikeTheWholeBlock) {
  std::mt19937 gen(10);
  const Bytes streams[] = {Encode(RecordFile(1300000, 11)), Encode(Random(150000, 12)), Encode(RecordLike(20000, 13))};
  for (int round = 0; round < 60; ++round) {
    Bytes packed = streams[round % 3];
    if (round >= 3) {
      for (int i = 0; i < 4; ++i) packed[gen() % packed.size()] = static_cast<std::uint8_t>(gen());
      packed.resize(gen() % packed.size() + 1);
    }
    const std::int64_t limit = round < 3 ? std::int64_t{1} << 30 : static_cast<std::int64_t>(gen() % 1400000);
    Bytes whole;
    const LzssResult expected = CLzss().Decode(packed.data(), packed.size(), whole, limit);
    TrickleSource in(packed, static_cast<unsigned>(round));
    CMemorySink out;
    const LzssResult result = CLzss().Decode(in, out, limit);
    EXPECT_EQ(result.status, expected.status) << round;
    EXPECT_EQ(result.consumed, expected.consumed) << round;
    EXPECT_EQ(result.produced, expected.produced) << round;
    EXPECT_TRUE(out.bytes == whole) << round;
  }
}

}  // namespace
