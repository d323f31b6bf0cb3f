// Flags and results of the standard message box, with the values Windows gives
// them; stored settings and library blocks carry these numbers.
#pragma once

namespace plat {

enum : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbButtonMask = 0xF,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
  kMbIconMask = 0xF0,
  kMbDefButton2 = 0x100,
  kMbDefButton3 = 0x200,
  kMbDefMask = 0xF00,
};

enum : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdYes = 6,
  kIdNo = 7,
};

// The result of the button a message box with these flags has as its default.
inline int DefaultButtonResult(unsigned flags) {
  int index = (flags & kMbDefMask) == kMbDefButton3 ? 2 : (flags & kMbDefMask) == kMbDefButton2 ? 1 : 0;
  switch (flags & kMbButtonMask) {
    case kMbOkCancel: { const int r[] = {kIdOk, kIdCancel, kIdCancel}; return r[index]; }
    case kMbYesNoCancel: { const int r[] = {kIdYes, kIdNo, kIdCancel}; return r[index]; }
    case kMbYesNo: { const int r[] = {kIdYes, kIdNo, kIdNo}; return r[index]; }
    default: return kIdOk;
  }
}

}  // namespace plat
