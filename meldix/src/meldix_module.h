// The resources of libmeldix.so: the message dialog and its four pictures.
#pragma once

#include "platform/ui/resources.h"

namespace meldix {

enum : int {
  kDialogMessage = 2002,
  kIdText = 2000,
  kIdFrame = 2002,
  kIdButton1 = 2010,
  kIdButton2 = 2011,
  kIdButton3 = 2009,
  kBitmapPictures = 2004,
  kPictureSize = 32,
};

const plat::ui::Module& MeldixModule();

}  // namespace meldix
