// The group pictures (128 of 16 x 16) that the lists and combo boxes of every
// area show; the address view registers the strip.
#pragma once

enum GroupPictureId : int {
  IDB_GRUPPEN_SYMBOLE = 136,
};
