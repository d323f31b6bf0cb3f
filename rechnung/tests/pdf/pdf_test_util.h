// Helpers of the PDF writer tests: temporary files, small JPEG files, checks of
// the cross-reference table and of the outside tools qpdf, pdftotext and pdftoppm.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"

// A path in the test program's output folder (TEST_OUTPUT_DIR, else
// "pdf_test_output" below the working folder), where the files stay for a
// person to look at.
std::string OutputPath(const std::string& name);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// The bytes of a JPEG file with only its markers (no image data needed by the writer).
std::string MakeJpeg(int width, int height, int components, bool adobe, int frame_marker = 0xC0,
                     int precision = 8);

// A GIF file of palette indexes 0 ... 3 (one byte per pixel, rows from the top)
// with four colours (12 bytes red, green, blue); transparent: the index of the
// transparent colour, -1 for none.
std::string MakeGif(int width, int height, const std::string& indices, const std::string& palette, int transparent);
// A GIF file of 2 x 1 pixels: red, then the transparent colour.
std::string MakeTransparentGif();
// A PNG file of width x height straight-alpha pixels, 4 bytes red, green, blue, alpha each.
std::string MakePng(int width, int height, const std::string& rgba);

// Every cross-reference entry points at its object, startxref at "xref", /Size
// equals the number of entries; *size receives it.
testing::AssertionResult XrefIsConsistent(const std::string& pdf, int* size);
// qpdf --check accepts the file.
testing::AssertionResult QpdfAccepts(const std::string& path);
// The text pdftotext extracts (UTF-8).
std::string ExtractText(const std::string& path);
// The first page as pdftoppm renders it at dpi, kept beside the file as PNG; an
// empty picture when it cannot be rendered.
plat::ui::Image RenderFirstPage(const std::string& path, int dpi);
