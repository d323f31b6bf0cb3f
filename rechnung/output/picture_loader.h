// The PDF writer's picture loader over the platform's pictures (GIF, PNG, BMP, ...).
#pragma once

#include "output/pdf_picture.h"

// Decodes a picture file for CPdfDocument::SetPictureLoader with its alpha (a
// GIF's transparent colour, a PNG's alpha channel), which the writer composes
// over white; pictures of at most 256 colours after that come out paletted.
bool LoadPdfPicture(const std::string& path, PdfPicture* out);
