// The PDF writer's picture loader over the platform's pictures (GIF, PNG, BMP, ...).
#pragma once

#include "output/pdf_picture.h"
#include "platform/ui/geometry.h"

// Decodes a picture file for CPdfDocument::SetPictureLoader with its alpha (a
// GIF's transparent colour, a PNG's alpha channel), which the writer composes
// over white; pictures of at most 256 colours after that come out paletted.
// The file is read at every call; the last few pictures decoded are kept with
// the bytes they came from, so that a file read again with the same bytes (the
// logo of every PDF a session makes) is not decoded again.
bool LoadPdfPicture(const std::string& path, PdfPicture* out);

// The size in pixels of the picture LoadPdfPicture gives for the file; 0 x 0
// when it cannot be decoded.
plat::ui::Size PdfPictureSize(const std::string& path);
