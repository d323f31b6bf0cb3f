// A bank behind a fake transport. It reads each request with its own small
// splitter (independent of the library's reader) and answers from a function.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hbci/http_client.h"
#include "hbci/mem_file.h"
#include "hbci_test_support.h"
#include "platform/codec.h"

struct SentMessage {
  std::string head;                   // "HNHBK:..." up to its "'"
  std::vector<std::string> segments;  // inner segments, each without its "'"
  int Number() const { return std::stoi(Element(head, 4)); }
  std::string DialogId() const { return Element(head, 3); }
  // The first inner segment whose name is given, or "".
  std::string Segment(const std::string& name) const {
    for (const auto& s : segments) {
      if (s.compare(0, name.size() + 1, name + ":") == 0) return s;
    }
    return "";
  }
  bool Has(const std::string& name) const { return !Segment(name).empty(); }

  static std::string Element(const std::string& segment, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = segment.find('+', start) + 1;
    return segment.substr(start, segment.find_first_of("+'", start) - start);
  }
};

// Splits HBCI text at unescaped "'" and skips binary data "@n@...".
inline std::vector<std::string> SplitSegments(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '?' && i + 1 < text.size()) {
      current += text.substr(i, 2);
      ++i;
    } else if (c == '@' && text.find('@', i + 1) != std::string::npos) {
      std::size_t end = text.find('@', i + 1);
      std::size_t n = std::stoul(text.substr(i + 1, end - i - 1));
      current += text.substr(i, end - i + 1 + n);
      i = end + n;
    } else if (c == '\'') {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return out;
}

inline SentMessage ParseRequest(const std::string& bytes) {
  SentMessage m;
  std::size_t head_end = bytes.find('\'');
  m.head = bytes.substr(0, head_end + 1);
  const std::string mark = "HNVSD:999:1+@";
  std::size_t at = bytes.find(mark) + mark.size();
  std::size_t end = bytes.find('@', at);
  std::size_t n = std::stoul(bytes.substr(at, end - at));
  m.segments = SplitSegments(bytes.substr(end + 1, n));
  return m;
}

struct FakeBank {
  std::function<std::string(const SentMessage&)> answer;  // the inner answer
  std::vector<SentMessage> sent;
  std::vector<std::string> addresses;
  bool fail_open = false;
  bool fail_connect = false;
  int fail_exchange_at = 0;  // 1-based request that fails to get through
  int opens = 0;   // sessions opened
  int closes = 0;  // sessions closed
};

class FakeTransport : public IHbciTransport {
 public:
  explicit FakeTransport(FakeBank& bank) : bank_(bank) {}
  bool Open() override {
    if (bank_.fail_open) return false;
    ++bank_.opens;
    return true;
  }
  bool Connect(const std::string& address) override {
    bank_.addresses.push_back(address);
    return !bank_.fail_connect;
  }
  bool Exchange(MemFile& request, MemFile& answer) override {
    bank_.sent.push_back(ParseRequest(std::string(request.Bytes())));
    if (static_cast<int>(bank_.sent.size()) == bank_.fail_exchange_at) return false;
    answer.Clear();
    answer.Write(EncryptedAnswer(plat::ToCp1252(bank_.answer(bank_.sent.back())), "DLG1"));
    return true;
  }
  void CloseConnection() override {}
  void Close() override { ++bank_.closes; }

 private:
  FakeBank& bank_;
};
