// Protocol file of the HBCI exchange. The PIN and TAN are found by their position
// in the signature trailer, so that their escaped or non-ASCII forms are masked too.
#include "hbci/protocol_log.h"

#include <string>

#include "core/data_path.h"
#include "hbci/mem_file.h"
#include "platform/codec.h"
#include "platform/private_log.h"

namespace {

constexpr const char* kLogFile = "protokoll.txt";

struct Range {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool Empty() const { return end <= begin; }
};

struct SecretRanges {
  Range pin;
  Range tan;
};

// Length of a binary mark "@n@" starting at raw[i], with *skip set to the bytes
// of the mark and its data; false when it is not a complete mark.
bool BinaryMark(std::string_view raw, std::size_t i, std::size_t* skip) {
  std::size_t j = i + 1;
  std::size_t n = 0;
  while (j < raw.size() && raw[j] >= '0' && raw[j] <= '9') {
    if (n > raw.size()) return false;
    n = n * 10 + static_cast<std::size_t>(raw[j] - '0');
    ++j;
  }
  if (j == i + 1 || j >= raw.size() || raw[j] != '@' || n > raw.size() - j - 1) return false;
  *skip = j + 1 + n - i;
  return true;
}

// Walks the segments of a raw message and returns the byte ranges of data element 3
// (components 1 and 2) of the first "HNSHA" segment.
SecretRanges FindSignatureSecrets(std::string_view raw) {
  SecretRanges found;
  std::string_view name;
  int element = 0;
  int component = 1;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < raw.size()) {
    char c = raw[i];
    std::size_t skip = 0;
    if (c == '?') { i += 2; continue; }
    if (c == '@' && BinaryMark(raw, i, &skip)) { i += skip; continue; }
    if (c != '+' && c != ':' && c != '\'') { ++i; continue; }
    if (element == 0 && component == 1) name = raw.substr(start, i - start);
    if (name == "HNSHA" && element == 3) {
      if (component == 1) found.pin = {start, i};
      if (component == 2) found.tan = {start, i};
    }
    if (c == '\'') {
      if (name == "HNSHA") break;
      element = 0;
      component = 1;
    } else if (c == '+') {
      ++element;
      component = 1;
    } else {
      ++component;
    }
    start = ++i;
  }
  return found;
}

// The message as sent (in 1252, escaped) with the PIN and TAN elements replaced;
// the PIN's mask has one "P" per byte the PIN has in 1252.
WipedBytes MaskSecrets(std::string_view raw, std::string_view pin, std::string_view tan) {
  SecretRanges r = FindSignatureSecrets(raw);
  WipedBytes out(raw);
  // The TAN follows the PIN, so replacing it first keeps the PIN's range valid.
  if (!tan.empty() && !r.tan.Empty()) out.Replace(r.tan.begin, r.tan.end - r.tan.begin, "TTTTTT");
  if (!pin.empty() && !r.pin.Empty()) {
    out.Replace(r.pin.begin, r.pin.end - r.pin.begin, std::string(plat::CharCount(pin), 'P'));
  }
  return out;
}

void AppendToLog(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  const std::string path = GetRunFilePath(kLogFile);
  // In a machine installation that is the data folder its users share.
  if (IsMachineInstallation()) plat::AppendToSharedFile(path, bytes);
  else plat::AppendToPrivateFile(path, bytes);
}

}  // namespace

void LogLine(std::string_view text) {
  std::string line = plat::ToCp1252(text);
  line += '\n';
  AppendToLog(line);
}

void LogMessage(const MemFile& message, std::string_view pin, std::string_view tan) {
  WipedBytes masked = MaskSecrets(message.Bytes(), pin, tan);
  std::string text;
  text.reserve(masked.size() + masked.size() / 8);
  for (char ch : masked.View()) {
    auto c = static_cast<unsigned char>(ch);
    text += (c < 0x20 || c > 0x7F) ? '.' : ch;
    if (ch == '\'') text += '\n';
  }
  AppendToLog(text);
}
