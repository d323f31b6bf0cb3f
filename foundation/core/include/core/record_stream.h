// The byte buffer through which every record writes its fields (store
// direction) and reads them back (load direction), in one fixed order, so that all
// records of a class take the same number of bytes. Little-endian, no padding;
// texts in Windows-1252.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CDatum;

class CRecordStream {
 public:
  enum Direction : int { kLoad = 0, kStore = 1 };

  // A zero-filled buffer of the capacity. When it cannot be allocated the stream
  // has no buffer (capacity 0) and transfers nothing.
  CRecordStream(int capacity, int direction);

  // Reads (or writes) size bytes of someone else's memory from its first byte, in
  // place of the own buffer, until the next View or Own.
  void View(unsigned char* data, int size, int direction);
  // Back to the own buffer, from its first byte.
  void Own(int direction);

  bool HasBuffer() const { return data_ != nullptr; }
  unsigned char* GetBuffer() { return data_; }
  const unsigned char* GetBuffer() const { return data_; }
  int GetCapacity() const { return capacity_; }
  // Bytes transferred so far: after a Serialize, the record's stored length.
  int GetPosition() const { return position_; }
  bool IsStoring() const { return direction_ == kStore; }
  // Starts again at the first byte in the given direction; the bytes stay.
  void Restart(int direction);

  // Each transfer is skipped, the position unchanged, when the field does not fit.
  void ExchangeByte(char& value);
  // low 8 bits, read back sign-extended
  void ExchangeByteInt(int& value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    if (Transfer(v, 1) && !IsStoring()) value = static_cast<std::int8_t>(v & 0xFF);
  }
  // low 16 bits, read back sign-extended
  void ExchangeShort(int& value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    if (Transfer(v, 2) && !IsStoring()) value = static_cast<std::int16_t>(v & 0xFFFF);
  }
  void ExchangeInt(std::int32_t& value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    if (Transfer(v, 4) && !IsStoring()) value = static_cast<std::int32_t>(v);
  }
  void ExchangeDouble(double& value);
  void ExchangeCents(double& amount);   // int32 hundredths; the amount keeps two decimals
  void ExchangeMoney3(double& amount);  // int16 whole units, int8 hundredths
  void ExchangeBytes(void* bytes, int n);
  // A UTF-8 text as a zero-terminated 1252 field of n bytes: at most n - 1
  // characters, the rest zeros. Reading takes the bytes up to the first zero, or all
  // n when there is none (the record's Repair then shortens it). Empty fields, the
  // most common ones, are read here at once.
  void ExchangeText(std::string& text, int n) {
    if (!IsStoring() && n > 0 && Fits(n) && data_[position_] == 0) {
      text.clear();
      position_ += n;
      return;
    }
    TransferText(text, n);
  }
  void ExchangeDate(CDatum& date);
  void ExchangeBits(int* flags, int n);  // flag i in bit i % 8 of byte i / 8
  void ExchangeFlags1(int& a);
  void ExchangeFlags2(int& a, int& b);
  void ExchangeFlags3(int& a, int& b, int& c);

  // Substitutes the first GetPosition() bytes through the fixed table.
  void Scramble();
  // Undoes the substitution of the first n bytes.
  void Unscramble(int n);
  bool IsScrambled() const { return scrambled_; }

 private:
  // Without a buffer the capacity is 0, so nothing fits (widths are at least 1).
  bool Fits(int width) const { return width <= capacity_ - position_; }
  void TransferText(std::string& text, int n);
  void Put(const unsigned char* bytes, int width);
  void Get(unsigned char* bytes, int width);
  // Moves the low width bytes of value, little-endian; false when they do not fit.
  bool Transfer(std::uint32_t& value, int width) {
    if (!Fits(width)) return false;
    unsigned char* p = data_ + position_;
    if (IsStoring()) {
      for (int i = 0; i < width; ++i) p[i] = static_cast<unsigned char>(value >> (8 * i));
    } else {
      value = 0;
      for (int i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    }
    position_ += width;
    return true;
  }

  std::unique_ptr<unsigned char[]> buffer_;
  int own_capacity_ = 0;
  unsigned char* data_ = nullptr;  // the own buffer or the viewed memory
  int capacity_ = 0;
  int position_ = 0;
  int direction_ = kLoad;
  bool scrambled_ = false;
};
