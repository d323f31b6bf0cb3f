// The resources of libdruckwahl.so: the dialog "Drucken", its two page pictures
// and the message for a printer-driver failure.
#pragma once

#include "platform/ui/resources.h"

namespace druckwahl {

enum : int {
  kDialogPrint = 1000,
  kIdPrinterList = 1000,
  kIdPortrait = 1001,
  kIdLandscape = 1002,
  kIdLandscapePicture = 1003,
  kIdPortraitPicture = 1004,
  kIdPrinterFrame = 1005,
  kIdSettingsFrame = 1006,
  kIdAutoShrink = 1007,
  kIdFontSizeList = 1008,
  kIdFontSizeLabel = 1009,
  kIdCopies = 1011,
  kIdCopiesLabel = 1012,
  kBitmapPortrait = 1001,
  kBitmapLandscape = 1002,
  kStringDriverError = 128,
};

const plat::ui::Module& DruckwahlModule();

}  // namespace druckwahl
