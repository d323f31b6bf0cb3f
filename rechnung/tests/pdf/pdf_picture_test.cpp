// Picture data for the writer: JPEG frame headers and the conversion of decoded
// pictures to RGB and palette indexes.
#include "output/pdf_picture.h"

#include <gtest/gtest.h>

#include "pdf_test_util.h"

TEST(PdfPicture, JpegFrameHeader) {
  struct Case {
    const char* name;
    // The cut case ends right after the width: start marker 2, quantization table 69 and Huffman
    // tables 40 bytes put the frame at 111, and its marker, length, precision, height and width
    // fill it up to 120, so the component count is lacking. "fill bytes" puts an extra FF before
    // the first marker, which JPEG allows.
    std::string bytes;
    bool ok;
    JpegInfo info;
  } cases[] = {
      {"grey", MakeJpeg(17, 9, 1, false), true, {17, 9, 1, false}},
      {"colour", MakeJpeg(600, 300, 3, false), true, {600, 300, 3, false}},
      {"adobe cmyk", MakeJpeg(40, 20, 4, true), true, {40, 20, 4, true}},
      {"progressive", MakeJpeg(5, 6, 3, false, 0xC2), true, {5, 6, 3, false}},
      {"fill bytes", "\xFF\xD8\xFF" + MakeJpeg(5, 6, 3, false).substr(2), true, {5, 6, 3, false}},
      {"12 bits", MakeJpeg(5, 6, 3, false, 0xC1, 12), false, {}},
      {"lossless", MakeJpeg(5, 6, 3, false, 0xC3), false, {}},
      {"arithmetic", MakeJpeg(5, 6, 3, false, 0xC9), false, {}},
      {"two components", MakeJpeg(5, 6, 2, false), false, {}},
      {"no height", MakeJpeg(5, 0, 3, false), false, {}},
      {"cut in the frame", MakeJpeg(5, 6, 3, false).substr(0, 120), false, {}},
      {"png", "\x89PNG\r\n\x1a\n", false, {}},
      {"empty", "", false, {}},
  };
  for (const auto& c : cases) {
    std::optional<JpegInfo> info = ReadJpegInfo(c.bytes);
    ASSERT_EQ(info.has_value(), c.ok) << c.name;
    // Refused headers have nothing further to compare; their expected info is only a filler.
    if (!info) continue;
    EXPECT_EQ(info->width, c.info.width) << c.name;
    EXPECT_EQ(info->height, c.info.height) << c.name;
    EXPECT_EQ(info->components, c.info.components) << c.name;
    EXPECT_EQ(info->adobe, c.info.adobe) << c.name;
  }
}

TEST(PdfPicture, RgbComposesAlphaOverWhite) {
  // The third pixel has alpha 128, so white adds 255 * 127 / 255 = 127 to each channel's share: 0
  // becomes 127 (7F), 100 becomes 50 + 127 = 177 (B1) and 255 stays FF.
  PdfPicture p{3, 1, {}, {}, {{10, 20, 30, 255}, {0, 0, 0, 0}, {0, 100, 255, 128}}};
  ASSERT_TRUE(p.IsValid());
  EXPECT_EQ(PictureToRgb(p), std::string("\x0A\x14\x1E" "\xFF\xFF\xFF" "\x7F\xB1\xFF", 9));
}

TEST(PdfPicture, IndexedKeepsIndexesAndPadsThePalette) {
  PdfPicture p{2, 1, {{255, 0, 0, 255}, {0, 0, 0, 0}}, {1, 0}, {}};
  ASSERT_TRUE(p.IsValid());
  std::string palette;
  // The length is given because the expected data contains a zero byte, at which a plain literal
  // would end.
  EXPECT_EQ(PictureToIndexed(p, &palette), std::string("\x01\x00", 2));
  EXPECT_TRUE(palette.starts_with("[ /Indexed /DeviceRGB 255 <FF0000 FFFFFF 000000 "));
  EXPECT_TRUE(palette.ends_with(" 000000>]"));
  // Each of the 256 entries takes six digits, with a blank between entries but none after the
  // last: 256 * 7 - 1 = 1791 characters.
  EXPECT_EQ(palette.size(), std::string("[ /Indexed /DeviceRGB 255 <>]").size() + 256 * 7 - 1);

  std::vector<PdfPixel> greys = GreyPalette();
  ASSERT_EQ(greys.size(), 256u);
  EXPECT_EQ(greys[200].r, 200);
  EXPECT_EQ(greys[200].b, 200);
}

TEST(PdfPicture, InvalidPicturesAreRefused) {
  // The 70000 pixels of the last case match its size, so it is the width alone that gets it
  // refused.
  const PdfPixel px{};
  PdfPicture cases[] = {
      {0, 1, {}, {}, {}},
      {2, 1, {}, {}, {px}},                           // too few pixels
      {1, 1, {px}, {1}, {}},                          // index beyond the palette
      {1, 1, std::vector<PdfPixel>(257), {0}, {}},    // more than 256 colours
      {70000, 1, {}, {}, std::vector<PdfPixel>(70000)},
  };
  for (const auto& p : cases) EXPECT_FALSE(p.IsValid()) << p.width << "x" << p.height;
}

TEST(PdfPicture, FewColoursBecomeIndexed) {
  // Colours are compared after composing over white and numbered as they first appear, so the
  // transparent third pixel shares index 1 with the white one.
  PdfPicture few{3, 1, {}, {}, {{1, 2, 3, 255}, {255, 255, 255, 255}, {9, 9, 9, 0}}};
  IndexFewColours(&few);
  ASSERT_TRUE(few.IsIndexed());
  EXPECT_TRUE(few.IsValid());
  EXPECT_TRUE(few.pixels.empty());
  EXPECT_EQ(few.indices, (std::vector<std::uint8_t>{0, 1, 1}));  // transparent is white
  ASSERT_EQ(few.palette.size(), 2u);
  EXPECT_EQ(few.palette[0].b, 3);

  PdfPicture many{257, 1, {}, {}, {}};
  // Pixel 256 is (0, 1, 0) and differs from pixel 0, which makes 257 colours, one more than a byte
  // index can address. The picture must then be left as it was.
  for (int i = 0; i < 257; ++i) many.pixels.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 256), 0, 255});
  IndexFewColours(&many);
  EXPECT_FALSE(many.IsIndexed());
  EXPECT_EQ(many.pixels.size(), 257u);
}
