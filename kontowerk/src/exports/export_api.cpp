// The last-error text, the blocks' text fields and the account block.
#include "exports/export_api.h"

#include <algorithm>

#include "hbci/hbci_konto.h"
#include "hbci/wiped_bytes.h"
#include "platform/codec.h"

// Carries text between the callers' fixed-width Windows-1252 fields and the library's UTF-8
// strings, and holds the error text that the exports share. Bounded finds the end of a field for
// both readers, and ReadKonto builds an account from them.
std::string g_strLastError;

namespace {

// A field filled to its last byte has no zero and is taken at full width. The view points into the
// caller's field, so it must be converted while that field exists.
std::string_view Bounded(const char* field, std::size_t width) {
  const void* zero = std::memchr(field, 0, width);
  return std::string_view(field, zero ? static_cast<const char*>(zero) - field : width);
}

}  // namespace

std::string ReadField(const char* field, std::size_t width) { return plat::FromCp1252(Bounded(field, width)); }

void ReadSecret(const char* field, std::size_t width, std::string* out) {
  std::string text = plat::FromCp1252(Bounded(field, width));
  // The old secret is wiped before reserve can move the string to another buffer.
  WipeString(*out);
  out->reserve(text.size());
  out->assign(text);
  WipeString(text);
}

void WriteField(char* field, std::size_t width, const std::string& utf8, std::size_t max_chars) {
  // One byte is kept for the closing zero, so width must be at least 1.
  const std::string bytes = plat::ToCp1252Cut(utf8, std::min(max_chars, width - 1));
  std::memset(field, 0, width);
  std::memcpy(field, bytes.data(), bytes.size());
}

bool ReadKonto(const HbciKontoInfo* block, bool with_holder, CHbciKonto* account) {
  if (!block) return false;
  account->bankleitzahl = ReadField(block->szBlz);
  account->kontonummer = ReadField(block->szKontonummer);
  account->kunden_id = ReadField(block->szKundenId);
  account->benutzerkennung = ReadField(block->szBenutzerkennung);
  ReadSecret(block->szPin, sizeof block->szPin, &account->pin);
  account->server = ReadField(block->szUrl);
  if (with_holder) account->inhaber = ReadField(block->szInhaber);
  return account->IsValid();
}

KONTOWERK_EXPORT char* GlobalGetLastError(char* buffer) {
  if (!buffer) return buffer;
  // The caller's buffer must hold 1024 bytes: up to 1023 of text and the zero.
  const std::string text = plat::ToCp1252Cut(g_strLastError, 1023);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = 0;
  return buffer;
}
