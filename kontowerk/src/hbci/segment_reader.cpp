// HBCI segment reader.
#include "hbci/segment_reader.h"

#include <cstring>

#include "hbci/mem_file.h"
#include "platform/codec.h"

namespace {

// Parses a message in a single forward pass over the file, whose read position is the state all
// methods share. ReadSegment reads the head up to its "+", then the components up to the closing
// "'", so each call must start at a segment boundary. ReadMessage makes two passes, one to count
// and one to store.
int ToNumber(const std::string& digits) { return HbciTextToInt(digits); }

}  // namespace

CHbciSegmentReader::CHbciSegmentReader(MemFile& file) : file_(file) { file_.SeekToBegin(); }

bool CHbciSegmentReader::ReadUntil(const char* stops, std::string* text, char* stop) {
  text->clear();
  unsigned char c = 0;
  while (file_.ReadByte(&c)) {
    // strchr also matches the terminating zero of stops, so a zero byte in the data must be ruled
    // out separately.
    if (std::strchr(stops, c) != nullptr && c != 0) {
      *stop = static_cast<char>(c);
      return true;
    }
    *text += static_cast<char>(c);
  }
  return false;
}

bool CHbciSegmentReader::ReadHead(CHbciSegment& segment) {
  std::string text;
  char stop = 0;
  if (!ReadUntil(":", &text, &stop)) return false;
  segment.name = text;
  if (!ReadUntil(":", &text, &stop) || text.empty()) return false;
  segment.number = ToNumber(text);
  // The stop byte decides whether a reference follows: "HIRMS:4:2:3+" gives number 4, version 2,
  // reference 3, while "HNHBK:1:3+" leaves the reference at 0.
  if (!ReadUntil("+:", &text, &stop) || text.empty()) return false;
  segment.version = ToNumber(text);
  segment.reference = 0;
  if (stop == ':') {
    if (!ReadUntil("+", &text, &stop)) return false;
    segment.reference = ToNumber(text);
  }
  return true;
}

// After "@": the length up to the next "@", then that many bytes. A length of 0,
// a missing "@", a length beyond the remaining bytes or one that overflows fails.
bool CHbciSegmentReader::ReadBinary(std::string* bytes) {
  std::size_t n = 0;
  unsigned char c = 0;
  bool any = false;
  while (file_.ReadByte(&c) && c != '@') {
    if (c < '0' || c > '9') return false;
    // Checked before each further digit, so n cannot grow far beyond the file length and overflow.
    if (n > file_.Length()) return false;
    n = n * 10 + (c - '0');
    any = true;
  }
  if (c != '@' || !any || n == 0 || n > file_.Remaining()) return false;
  bytes->assign(n, '\0');
  file_.Read(bytes->data(), n);
  return true;
}

void CHbciSegmentReader::SkipToSegmentEnd() {
  unsigned char c = 0;
  while (file_.ReadByte(&c) && c != '\'') {
    // The byte after "?" is consumed with it, so an escaped "'" does not end the segment.
    if (c == '?') file_.ReadByte(&c);
  }
}

bool CHbciSegmentReader::ReadComponents(CHbciSegment& segment) {
  int element = 1;
  std::string buffer;
  bool after_binary = false;
  unsigned char c = 0;
  while (file_.ReadByte(&c)) {
    if (segment.IsFull()) {
      // One byte is already read when the full segment is noticed. It must be judged here: "?"
      // takes its partner along, and "'" already ends the segment, so skipping on would swallow
      // the next one.
      if (c == '?') file_.ReadByte(&c);
      else if (c == '\'') return true;
      SkipToSegmentEnd();
      return true;
    }
    // Empty components are stored too, which keeps the numbering right: "a:b++c'" gives a and b in
    // element 1, an empty text in 2 and c in 3.
    if (c == '\'' || c == '+' || c == ':') {
      // The separator after binary data ends it; the data is already stored.
      if (!after_binary) segment.AddText(element, plat::FromCp1252(buffer));
      buffer.clear();
      after_binary = false;
      if (c == '\'') return true;
      if (c == '+') ++element;
    } else if (after_binary) {
      continue;
    } else if (c == '?') {
      if (!file_.ReadByte(&c)) return false;
      buffer += static_cast<char>(c);
    } else if (c == '@') {
      std::string bytes;
      if (!ReadBinary(&bytes)) return false;
      segment.AddBinary(element, bytes);
      after_binary = true;
    } else {
      buffer += static_cast<char>(c);
    }
  }
  return true;
}

int CHbciSegmentReader::ReadSegment(CHbciSegment& segment) {
  segment = CHbciSegment();
  if (ReadHead(segment) && ReadComponents(segment)) return 1;
  // A failed read leaves an empty segment, not a half-filled one.
  segment = CHbciSegment();
  return 0;
}

int CHbciSegmentReader::CountSegments() {
  file_.SeekToBegin();
  int count = 0;
  CHbciSegment segment;
  while (ReadSegment(segment)) ++count;
  file_.SeekToBegin();
  return count;
}

int CHbciSegmentReader::ReadMessage(CHbciMessage& message) {
  // CountSegments rewinds the file, so the loop below reads the same segments again from the
  // start.
  message.Resize(CountSegments());
  for (int i = 0; i < message.Count(); ++i) {
    if (!ReadSegment(message.GetSegment(i))) break;
  }
  return 1;
}
