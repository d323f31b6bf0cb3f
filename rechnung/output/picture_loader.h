// The PDF writer's picture loader over the platform's pictures (GIF, PNG, BMP, ...).
#pragma once

#include "output/pdf_picture.h"

// Decodes a picture file for CPdfDocument::SetPictureLoader; pictures of at most
// 256 colours come out paletted.
bool LoadPdfPicture(const std::string& path, PdfPicture* out);
