// PIN/TAN envelope. Every value put into the envelope is escaped like any other.
#include "hbci/envelope.h"

#include <charconv>
#include <string>

#include "hbci/mem_file.h"
#include "hbci/protocol_log.h"
#include "hbci/segment_reader.h"
#include "hbci/variable_store.h"
#include "platform/codec.h"

namespace {

std::string Num(long long value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string Pad12(long long value) {
  std::string digits = Num(value);
  return std::string(digits.size() < 12 ? 12 - digits.size() : 0, '0') + digits;
}

std::string Value(CHbciVariableStore& store, const char* name) {
  return std::string(store.Find(name).GetEscaped().View());
}

int IntValue(CHbciVariableStore& store, const char* name) { return store.Find(name).IntValue(); }

std::string Head(long long length, CHbciVariableStore& store) {
  return "HNHBK:1:3+" + Pad12(length) + "+220+" + Value(store, "dialogid") + "+" +
         Num(IntValue(store, "nachrichtnr")) + "'";
}

// A head whose length field counts the head itself and the given body bytes; the
// field has twelve digits, so the head's own length is the same in both passes.
std::string HeadFor(std::size_t body_length, CHbciVariableStore& store) {
  std::size_t head_length = Head(1, store).size();
  return Head(static_cast<long long>(head_length + body_length), store);
}

// The inner message carries the PIN and TAN, so the part is built in wiped bytes.
WipedBytes EncryptedPart(std::string_view inner, CHbciVariableStore& store) {
  WipedBytes part;
  part.Reserve(inner.size() + 160);
  part += "HNVSK:998:2+998+1+1::" + Value(store, "kundensystemid") + "+1+2:2:13:@8@";
  part.Append(8, '\0');
  part += ":5:1+280:" + Value(store, "bankleitzahl") + ":" + Value(store, "benutzerkennung") + ":V:0:0+0'";
  part += "HNVSD:999:1+@" + Num(static_cast<long long>(inner.size())) + "@";
  part += inner;
  part += "'";
  return part;
}

}  // namespace

int WrapMessage(const MemFile& inner, CHbciVariableStore& store, MemFile& out) {
  std::string_view body = inner.Bytes();
  std::string trailer =
      "HNHBS:" + Num(IntValue(store, "segmentnr")) + ":1+" + Num(IntValue(store, "nachrichtnr")) + "'";
  std::string plain_head = HeadFor(body.size() + trailer.size(), store);

  LogLine("\n\nNACHRICHT AN BANK\n--------------------\n");
  LogLine(plain_head);
  LogMessage(inner, store.Find("pin").Text(), store.Find("tan").Text());
  LogLine(trailer);

  WipedBytes encrypted = EncryptedPart(body, store);
  out.Clear();
  out.Write(HeadFor(encrypted.size() + trailer.size(), store));
  out.Write(encrypted.View());
  out.Write(trailer);
  return 1;
}

int UnwrapAnswer(MemFile& answer, MemFile& out, CHbciVariableStore& store) {
  CHbciMessage message;
  CHbciSegmentReader reader(answer);
  reader.ReadMessage(message);
  if (!plat::EqualsNoCase(message.GetSegment(0).name, "HNHBK")) return 0;
  store.Get("dialogid").SetText(message.GetSegment(0).GetElement(3, 1).Text());
  if (message.FindSegment("HNVSK", -1) < 0 && message.FindSegment("HIRMG", -1) >= 0) {
    out.Clear();
    out.Write(answer.Bytes());
    return 1;
  }
  if (!plat::EqualsNoCase(message.GetSegment(1).name, "HNVSK") ||
      !plat::EqualsNoCase(message.GetSegment(2).name, "HNVSD")) {
    return 0;
  }
  message.GetSegment(2).GetElement(1, 1).CopyBinaryTo(out);
  return 1;
}
