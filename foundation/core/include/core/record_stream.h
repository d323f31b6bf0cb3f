// The byte buffer through which every record writes its fields (store
// direction) and reads them back (load direction), in one fixed order, so that all
// records of a class take the same number of bytes. Little-endian, no padding;
// texts in Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/little_endian.h"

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
    if (!Fits(1)) return;
    unsigned char* p = data_ + position_++;
    if (IsStoring()) *p = static_cast<unsigned char>(value);
    else value = static_cast<std::int8_t>(*p);
  }
  // low 16 bits, read back sign-extended
  void ExchangeShort(int& value) {
    if (!Fits(2)) return;
    unsigned char* p = data_ + position_;
    position_ += 2;
    if (IsStoring()) plat::StoreLE(p, static_cast<std::uint16_t>(value));
    else value = static_cast<std::int16_t>(plat::LoadLE<std::uint16_t>(p));
  }
  void ExchangeInt(std::int32_t& value) {
    if (!Fits(4)) return;
    unsigned char* p = data_ + position_;
    position_ += 4;
    if (IsStoring()) plat::StoreLE(p, static_cast<std::uint32_t>(value));
    else value = static_cast<std::int32_t>(plat::LoadLE<std::uint32_t>(p));
  }
  void ExchangeDouble(double& value);
  void ExchangeCents(double& amount);   // int32 hundredths; the amount keeps two decimals
  void ExchangeMoney3(double& amount);  // int16 whole units, int8 hundredths
  void ExchangeBytes(void* bytes, int n) {
    if (n <= 0 || !Fits(n)) return;
    if (IsStoring()) std::memcpy(data_ + position_, bytes, static_cast<std::size_t>(n));
    else std::memcpy(bytes, data_ + position_, static_cast<std::size_t>(n));
    position_ += n;
  }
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
  // One byte of up to three flags in its bits 0, 1, 2 (the other bits stored 0).
  void ExchangeFlags1(int& a) {
    int b = 0, c = 0;
    ExchangeFlags3(a, b, c);
  }
  void ExchangeFlags2(int& a, int& b) {
    int c = 0;
    ExchangeFlags3(a, b, c);
  }
  void ExchangeFlags3(int& a, int& b, int& c) {
    if (!Fits(1)) return;
    unsigned char* p = data_ + position_++;
    if (IsStoring()) {
      *p = static_cast<unsigned char>((a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0));
      return;
    }
    a = *p & 1;
    b = (*p >> 1) & 1;
    c = (*p >> 2) & 1;
  }

  // Loading: the next n bytes, which the caller decodes itself, or none when they
  // do not fit (or the stream stores). The position does not move.
  const unsigned char* PeekLoad(int n) const { return !IsStoring() && n > 0 && Fits(n) ? data_ + position_ : nullptr; }
  // Moves the position over n bytes that fit.
  void Skip(int n) {
    if (n > 0 && Fits(n)) position_ += n;
  }

  // Substitutes the first GetPosition() bytes through the fixed table.
  void Scramble();
  // Undoes the substitution of the first n bytes.
  void Unscramble(int n);
  bool IsScrambled() const { return scrambled_; }

 private:
  // Without a buffer the capacity is 0, so nothing fits (widths are at least 1).
  bool Fits(int width) const { return width <= capacity_ - position_; }
  void TransferText(std::string& text, int n);
  std::unique_ptr<unsigned char[]> buffer_;
  int own_capacity_ = 0;
  unsigned char* data_ = nullptr;  // the own buffer or the viewed memory
  int capacity_ = 0;
  int position_ = 0;
  int direction_ = kLoad;
  bool scrambled_ = false;
};
