// The block that the print dialog of libdruckwahl.so takes and fills in, and its
// one export. The layout is fixed (six 32-bit integers, 24 bytes, no padding);
// callers bind the export by name at run time.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct PrintDialogParams {
  std::int32_t orientation;     // in: 0 portrait, 1 landscape
  std::int32_t show_font_size;  // in: nonzero shows font size and auto-shrink
  std::int32_t font_size;       // in: points to preselect; out: points of the chosen entry
  std::int32_t auto_shrink;     // in and out: 0 or 1
  std::int32_t printer_dc;      // out: printer context handle, written only when one was made
  std::int32_t copies;          // in: 0 or less hides the copies; else the number shown at first
};
#pragma pack(pop)

static_assert(sizeof(PrintDialogParams) == 24);
static_assert(offsetof(PrintDialogParams, orientation) == 0);
static_assert(offsetof(PrintDialogParams, show_font_size) == 4);
static_assert(offsetof(PrintDialogParams, font_size) == 8);
static_assert(offsetof(PrintDialogParams, auto_shrink) == 12);
static_assert(offsetof(PrintDialogParams, printer_dc) == 16);
static_assert(offsetof(PrintDialogParams, copies) == 20);

// Shows the dialog "Drucken" modally; returns 1 always. A printer_dc other than 0
// afterwards is the chosen printer's context, which the caller then owns.
extern "C" {
typedef int PrintDialogFunction(PrintDialogParams* params);
int PrintDialog(PrintDialogParams* params);
}
