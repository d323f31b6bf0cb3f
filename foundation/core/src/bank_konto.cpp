// The bank account block and its split stored form.
#include "core/bank_konto.h"

#include <cstring>
#include <string_view>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "platform/codec.h"

namespace {

// The digits among the first 11 characters of the text.
std::string DigitsOfFirst11(const std::string& text) {
  std::string digits;
  std::string head = plat::CutChars(text, 11);
  for (char c : head)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// Puts a text into a zero-filled field of size bytes, at most size - 1 characters.
void PutText(unsigned char* field, const std::string& text, int size) {
  plat::ToCp1252Into(text, reinterpret_cast<char*>(field), static_cast<std::size_t>(size - 1));
}

// The text of a field up to its first zero, at most size - 1 characters, into
// the string's storage.
void GetText(std::string& text, const unsigned char* field, int size) {
  if (field[0] == 0) {  // most blocks are empty
    text.clear();
    return;
  }
  const char* p = reinterpret_cast<const char*>(field);
  plat::AssignFromCp1252(text, std::string_view(p, strnlen(p, static_cast<std::size_t>(size - 1))));
}

}  // namespace

void CBankKonto::Init() {
  Blz.clear();
  Kto.clear();
  Inhaber.clear();
  Bank.clear();
}

void CBankKonto::Serialize(CRecordStream& stream) {
  unsigned char disk[kStoredSize] = {};
  unsigned char blz[kBlzSize] = {};
  if (stream.IsStoring()) {
    PutText(blz, Blz, kBlzSize);
    std::memcpy(disk, blz, 10);
    PutText(disk + 10, Kto, kKtoSize);
    PutText(disk + 22, Inhaber, kInhaberSize);
    PutText(disk + 52, Bank, kBankSize);
    std::memcpy(disk + 80, blz + 10, 2);
  }
  stream.ExchangeBytes(disk, kStoredSize);
  if (!stream.IsStoring()) {
    std::memcpy(blz, disk, 10);
    std::memcpy(blz + 10, disk + 80, 2);
    GetText(Blz, blz, kBlzSize);
    GetText(Kto, disk + 10, kKtoSize);
    GetText(Inhaber, disk + 22, kInhaberSize);
    GetText(Bank, disk + 52, kBankSize);
  }
}

void CBankKonto::DescribeFields(CFieldList& list) {
  list.FieldString("Blz", Blz, kBlzSize);
  list.FieldString("Kto", Kto, kKtoSize);
  list.FieldString("Inhaber", Inhaber, kInhaberSize);
  list.FieldString("Bank", Bank, kBankSize);
}

void CBankKonto::SetBlz(const std::string& text) { Blz = DigitsOfFirst11(text); }

void CBankKonto::SetKto(const std::string& text) { Kto = DigitsOfFirst11(text); }
