// Drawing on an off-screen canvas: draw-text rectangles and clipping, lines
// without their end point, rectangles, clipping, image strips with a mask,
// nearest-neighbour stretching, picture loading and preloading of files and
// bytes, and text drawn from the text cache against text laid out afresh.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/ui/canvas.h"
#include "testsupport/odd_files.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

// These tests draw on canvases held in memory, take the result as an Image and compare pixels or
// their bounding box with values worked out in the test. Colours carry red in the lowest byte, so
// 0x0000FF is red and 0xFF0000 blue, and an untouched canvas reads as white, which Ink and many
// checks rely on. Expected text sizes come from the canvas's own TextExtent and Metrics, so no
// table depends on the fonts installed. The preload tests work on a store shared by all images and
// empty it with DropPreloadedImages.
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

// The bounding box of all pixels that are not white (empty when none).
Rect Ink(const Image& img) {
  // The box starts inside out, left at the width and right at 0, so the first inked pixel sets all
  // four sides. Right and bottom lie one past the ink: a single pixel at (3, 4) gives {3, 4, 4,
  // 5}.
  Rect r{img.Width(), img.Height(), 0, 0};
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.PixelAt(x, y) != kWhite) r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
  // A blank picture leaves the box inside out; callers get a plain empty Rect instead of those
  // start values.
  return r.IsEmpty() ? Rect{} : r;
}

// With kTextCalcRect, DrawText measures and writes the size into the rectangle. Each row gives the
// width offered and the size that must come back.
TEST(DrawText, CalculatedRectanglesFollowTheFlags) {
  ImageCanvas c(200, 100);
  c.SetFont({"MS Sans Serif", 8});
  const int h = c.Metrics().height;
  // The ampersand rows need TextExtent to count "&" as an ordinary character: w("&Datei") is the
  // width with kTextNoPrefix, w("Datei") the one without it.
  auto w = [&c](const char* s) { return c.TextExtent(s).cx; };
  // With a line height of 0 the expected heights would all be 0 and tell nothing.
  ASSERT_GT(h, 0);
  // One pixel less than "Hallo Welt" needs forces a break at the space: two lines, as wide as the
  // wider word. A single word too wide for its 20 pixels is not broken; the rectangle grows to the
  // word instead. Without kTextSingleLine "\n" starts a line even when no word break is asked for,
  // with it "\n" measures as a space.
  struct Case {
    const char* text;
    int width;  // of the rectangle given
    unsigned flags;
    int expected_w, expected_h;
  } cases[] = {
      {"Hallo", 100, kTextSingleLine, w("Hallo"), h},
      {"Hallo Welt", 100, kTextWordBreak, w("Hallo Welt"), h},
      {"Hallo Welt", w("Hallo Welt") - 1, kTextWordBreak, std::max(w("Hallo"), w("Welt")), 2 * h},
      {"Eins\nZwei", 100, 0, std::max(w("Eins"), w("Zwei")), 2 * h},
      {"Eins\nZwei", 100, kTextSingleLine, w("Eins Zwei"), h},
      {"&Datei", 100, kTextSingleLine, w("Datei"), h},
      {"&Datei", 100, kTextSingleLine | kTextNoPrefix, w("&Datei"), h},
      {"a&&b", 100, kTextSingleLine, w("a&b"), h},
      {"Überlanges_Wort", 20, kTextWordBreak, w("Überlanges_Wort"), h},
  };
  for (const Case& k : cases) {
    // The height given, 50, must be replaced by the measured one, while the corner (10, 20) must
    // stay where it is.
    Rect r = Rect::FromSize(10, 20, k.width, 50);
    // The height comes back twice, as the return value and in the rectangle, and the two checks
    // below hold both to the same number.
    const int height = c.DrawText(k.text, r, k.flags | kTextCalcRect);
    EXPECT_EQ(r, Rect::FromSize(10, 20, k.expected_w, k.expected_h)) << k.text << " " << k.flags;
    EXPECT_EQ(height, k.expected_h) << k.text;
  }
}

// Each case is checked twice: first that the ink keeps to the rectangle (or leaves it with
// kTextNoClip), then that it sits in the cell which the test works out from the flags.
TEST(DrawText, PlacesAndClipsTheTextInTheRectangle) {
  struct Case {
    unsigned flags;
    Rect rect;
    bool clipped;
  } cases[] = {
      {kTextLeft | kTextSingleLine | kTextVCenter, {20, 10, 120, 60}, true},
      {kTextCenter | kTextSingleLine | kTextVCenter, {20, 10, 120, 60}, true},
      {kTextRight | kTextSingleLine | kTextBottom, {20, 10, 120, 60}, true},
      {kTextLeft | kTextSingleLine, {20, 10, 40, 16}, true},
      {kTextLeft | kTextSingleLine | kTextNoClip, {20, 10, 40, 16}, false},
  };
  for (const Case& k : cases) {
    ImageCanvas c(200, 100);
    c.SetFont({"Arial", 10, 0, 700});
    c.SetTextColor(kBlack);
    // Ink counts every pixel that is not white, so the text's background must not be painted along
    // with the glyphs.
    c.SetTransparent(true);
    const Size ext = c.TextExtent("WMW");
    const int line = c.Metrics().height;
    // DrawText takes the rectangle by a changeable reference, so it gets a copy of the constant
    // case.
    Rect r = k.rect;
    c.DrawText("WMW", r, k.flags);
    const Rect ink = Ink(c.TakeImage());
    // An empty box would pass the right and bottom limits without any text having been drawn.
    ASSERT_FALSE(ink.IsEmpty()) << k.flags;
    if (k.clipped) {
      EXPECT_GE(ink.left, r.left) << k.flags;
      EXPECT_LE(ink.right, r.right) << k.flags;
      EXPECT_GE(ink.top, r.top) << k.flags;
      EXPECT_LE(ink.bottom, r.bottom) << k.flags;
    } else {
      // The rectangle is 20 pixels wide and the bold "WMW" is wider, so unclipped ink must pass
      // its right edge.
      EXPECT_GT(ink.right, r.right);
    }
    // Text wider than its rectangle has no cell inside it to compare with, so the narrow cases end
    // here.
    if (r.Width() < ext.cx) continue;
    int x = r.left;  // where the text's cell starts
    // For a text 40 wide in the rectangle from 20 to 120, centring gives x = 20 + (100 - 40) / 2 =
    // 50 and right alignment x = 120 - 40 = 80. Left alignment keeps the start value.
    if (k.flags & kTextCenter) x = r.left + (r.Width() - ext.cx) / 2;
    if (k.flags & kTextRight) x = r.right - ext.cx;
    int y = r.top;
    if (k.flags & kTextVCenter) y = r.top + (r.Height() - line) / 2;
    if (k.flags & kTextBottom) y = r.bottom - line;
    // Glyphs may overhang their advance by a pixel.
    EXPECT_GE(ink.left, x - 1) << k.flags;
    EXPECT_LE(ink.right, x + ext.cx + 1) << k.flags;
    EXPECT_GE(ink.top, y) << k.flags;
    EXPECT_LE(ink.bottom, y + line) << k.flags;
  }
}

// The first differing pixel as "x,y", empty when the pictures are the same.
std::string FirstDifference(const Image& a, const Image& b) {
  // Sizes are compared first, since the loops below ask both pictures for the pixels of the first
  // one's area.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return "size";
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return {};
}

// The UI thread keeps laid-out text between drawings; a worker thread's canvas
// lays it out afresh. The same text in another font, at another width or with
// other flags must not come from the cache.
TEST(DrawText, TextFromTheCacheLooksAsTextLaidOutAfresh) {
  // The fonts differ in size, weight or the flag at the end, so a layout kept for one of them
  // shows up as different pixels when used for another.
  const Font plain{"MS Sans Serif", 8};
  const Font bold{"MS Sans Serif", 10, 0, 700};
  const Font link{"MS Sans Serif", 8, 0, 700, false, true};
  const unsigned line = kTextSingleLine | kTextVCenter;
  // Neighbouring rows repeat a text with one thing changed: the font, the width (90 and 150) or
  // kTextNoPrefix. A cache that left one of these out of its key would hand the second row the
  // layout of the first.
  struct Case {
    const char* text;
    Font font;
    int width;
    unsigned flags;
    bool opaque;
  } cases[] = {
      {"Bäckerei Müller GmbH", plain, 200, line, false},
      {"Bäckerei Müller GmbH", bold, 200, line, false},
      {"Rabatt für Großbestellungen am Samstag", plain, 90, kTextWordBreak, false},
      {"Rabatt für Großbestellungen am Samstag", plain, 150, kTextWordBreak, false},
      {"&Datei öffnen", plain, 200, line, false},
      {"&Datei öffnen", plain, 200, line | kTextNoPrefix, false},
      {"92800000.00 EUR", bold, 200, line | kTextRight, true},
      {"info@example.de", link, 200, line | kTextCenter, false},
      {"Eins\nZwei\tDrei", plain, 200, kTextCenter, true},
  };
  // The same function draws on both threads, with a new canvas each time, so the thread is the one
  // thing that differs between the pictures compared.
  auto draw = [](const Case& k) {
    ImageCanvas c(220, 60);
    c.SetFont(k.font);
    c.SetTextColor(0x802010);
    c.SetBackColor(0xC0E0F0);
    // Opaque cases also paint the back colour, so the area filled behind the text is compared too.
    c.SetTransparent(!k.opaque);
    Rect r = Rect::FromSize(5, 5, k.width, 50);
    c.DrawText(k.text, r, k.flags);
    return c.TakeImage();
  };
  for (const Case& k : cases) {
    // The first drawing may have to lay the text out, the second finds it kept; both must equal
    // the worker's picture.
    const Image first = draw(k);
    const Image again = draw(k);
    Image fresh;
    // The join comes before the comparison, so the picture written by the worker can be read here
    // without a lock.
    std::thread([&] { fresh = draw(k); }).join();
    EXPECT_EQ(FirstDifference(first, fresh), "") << k.text << " " << k.width << " " << k.flags;
    EXPECT_EQ(FirstDifference(again, fresh), "") << k.text << " " << k.width << " " << k.flags;
    // Measuring has to agree as well: the extent taken on this thread, after the text was drawn
    // here, against one from a new worker.
    ImageCanvas measured(10, 10);
    measured.SetFont(k.font);
    Size fresh_extent;
    std::thread([&] {
      ImageCanvas c(10, 10);
      c.SetFont(k.font);
      fresh_extent = c.TextExtent(k.text);
    }).join();
    EXPECT_EQ(measured.TextExtent(k.text), fresh_extent) << k.text;
  }
}

TEST(Canvas, LinesLeaveOutTheirEndPointAndRectanglesFillInside) {
  ImageCanvas c(40, 40);
  c.SetPen({kBlack, 1, false});
  // LineTo draws from the current position, so each line needs its own MoveTo. This one covers x =
  // 5 to 14.
  c.MoveTo(5, 5);
  c.LineTo(15, 5);
  // The same rule against the axis: from y = 30 up to 20, the pixels 30 to 21 are drawn and 20 is
  // left out.
  c.MoveTo(5, 30);
  c.LineTo(5, 20);
  c.SetPen({0x0000FF, 1, false});
  c.SetBrush({0x00FF00, false});
  // The pen draws the frame on the pixels 20 and 29, the brush fills between them, and the edge 30
  // lies outside.
  c.Rectangle({20, 20, 30, 30});
  const Image img = c.TakeImage();
  EXPECT_EQ(img.PixelAt(5, 5), kBlack);
  EXPECT_EQ(img.PixelAt(14, 5), kBlack);
  EXPECT_EQ(img.PixelAt(15, 5), kWhite);
  EXPECT_EQ(img.PixelAt(5, 30), kBlack);  // drawn upwards: the start is drawn
  EXPECT_EQ(img.PixelAt(5, 21), kBlack);
  EXPECT_EQ(img.PixelAt(5, 20), kWhite);
  EXPECT_EQ(img.PixelAt(20, 20), 0x0000FFu);
  EXPECT_EQ(img.PixelAt(29, 29), 0x0000FFu);
  EXPECT_EQ(img.PixelAt(25, 25), 0x00FF00u);
  EXPECT_EQ(img.PixelAt(30, 30), kWhite);
}

TEST(Canvas, ExcludedAreasStayUntouchedUntilRestored) {
  ImageCanvas c(20, 20);
  // Save keeps the clipping as it was before the exclusion; Restore is what lifts the exclusion
  // again.
  c.Save();
  c.ExcludeClip({5, 5, 10, 10});
  // The fill covers the whole canvas but must leave x and y from 5 to 9 white.
  c.FillRect({0, 0, 20, 20}, 0x0000FF);
  c.Restore();
  // This pixel lies inside the area excluded before, so it turns black only if Restore brought the
  // old clipping back.
  c.FillRect({6, 6, 7, 7}, kBlack);
  const Image img = c.TakeImage();
  EXPECT_EQ(img.PixelAt(4, 4), 0x0000FFu);
  EXPECT_EQ(img.PixelAt(9, 9), kWhite);
  EXPECT_EQ(img.PixelAt(6, 6), kBlack);
}

TEST(Images, StripsUseTheirMaskColourAndStretchByNearestNeighbour) {
  Image strip(12, 4, 0xFF00FF);  // three 4 x 4 images, all mask but one pixel each
  ImageCanvas paint(12, 4, 0xFF00FF);
  // One red dot at (1, 1) of each 4 x 4 image, which puts them at x = 1, 5 and 9 of the strip.
  for (int i = 0; i < 3; ++i) paint.FillRect(Rect::FromSize(i * 4 + 1, 1, 1, 1), Rgb(200, 0, 0));
  strip = paint.TakeImage();
  // The image width of 4 cuts the 12 pixel strip into three; the mask colour marks the pixels that
  // are not to be drawn.
  const ImageList list(strip, 4, 0xFF00FF);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ImageSize(), (Size{4, 4}));
  ImageCanvas c(8, 4);
  c.DrawListImage(list, 1, 0, 0);
  // The last argument asks for the image blended with the highlight colour, drawn beside the plain
  // one.
  c.DrawListImage(list, 2, 4, 0, true);
  const Image out = c.TakeImage();
  EXPECT_EQ(out.PixelAt(0, 0), kWhite);
  EXPECT_EQ(out.PixelAt(1, 1), Rgb(200, 0, 0));
  const Color hl = SystemColor(SysColor::kHighlight);
  // Each channel is the mean of image and highlight, rounded down. The dot has no green or blue,
  // so those are half the highlight's: with a highlight of Rgb(0, 120, 215) the result is Rgb(100,
  // 60, 107).
  EXPECT_EQ(out.PixelAt(5, 1), Rgb((200 + RedOf(hl)) / 2, GreenOf(hl) / 2, BlueOf(hl) / 2));
  // Mask pixels stay out of the blend too, so the background shows unchanged.
  EXPECT_EQ(out.PixelAt(4, 0), kWhite);

  ImageCanvas two(2, 1);
  two.FillRect({0, 0, 1, 1}, 0x0000FF);
  two.FillRect({1, 0, 2, 1}, 0xFF0000);
  const Image src = two.TakeImage();
  ImageCanvas big(4, 2);
  // Each source pixel becomes a 2 x 2 block. Smoothing would mix red and blue around x = 2, which
  // the exact comparison below would catch.
  big.StretchImage(src, {0, 0, 4, 2});
  const Image stretched = big.TakeImage();
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(stretched.PixelAt(x, y), x < 2 ? 0x0000FFu : 0xFF0000u) << x << "," << y;
}

TEST(Images, PicturesLoadFromFilesWithTheirDepthAndPalette) {
  QTemporaryDir dir;
  QImage rgb(30, 20, QImage::Format_RGB32);
  rgb.fill(qRgb(10, 20, 30));
  QImage indexed(16, 8, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  // Fills with index 1, the blue entry, so both the palette order and the lookup through it are
  // tested.
  indexed.fill(1);
  ASSERT_TRUE(rgb.save(dir.filePath("a.jpg"), "JPEG"));
  ASSERT_TRUE(rgb.save(dir.filePath("a.bmp"), "BMP"));
  ASSERT_TRUE(indexed.save(dir.filePath("a.png"), "PNG"));
  ASSERT_TRUE(indexed.save(dir.filePath("b.bmp"), "BMP"));
  struct Case {
    const char* file;
    int w, h, bits;
    // A lower limit, checked with "at least": a format may bring a table with more entries than
    // were set.
    std::size_t palette;
  } cases[] = {{"a.jpg", 30, 20, 24, 0}, {"a.bmp", 30, 20, 24, 0}, {"a.png", 16, 8, 8, 2}, {"b.bmp", 16, 8, 8, 2}};
  for (const Case& k : cases) {
    Image img;
    // Each file goes into a new Image, so nothing can be left over from the case before.
    ASSERT_TRUE(img.Load(dir.filePath(k.file).toStdString())) << k.file;
    EXPECT_EQ(img.Width(), k.w) << k.file;
    EXPECT_EQ(img.Height(), k.h) << k.file;
    EXPECT_EQ(img.BitsPerPixel(), k.bits) << k.file;
    EXPECT_GE(img.Palette().size(), k.palette) << k.file;
  }
  Image png;
  ASSERT_TRUE(png.Load(dir.filePath("a.png").toStdString()));
  EXPECT_EQ(png.Palette()[1], 0xFF0000u);  // blue as 0x00BBGGRR
  EXPECT_EQ(png.PixelAt(0, 0), 0xFF0000u);
  Image missing;
  EXPECT_FALSE(missing.Load(dir.filePath("fehlt.gif").toStdString()));
  EXPECT_TRUE(missing.IsNull());
}

// A FIFO, a device, a folder or a file beyond the picture bound in a picture's
// place gives no picture at once, loaded or preloaded.
TEST(Images, WhatIsNoRegularFileOrTooLargeGivesNoPicture) {
  QTemporaryDir dir;
  // The odd files take turns at one path, so each must be removed before the next is made.
  const std::string path = dir.filePath("logo.gif").toStdString();
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(path));
    Image img;
    // Opening a FIFO for reading normally waits for a writer, so a load that simply opened the
    // path could hang here.
    EXPECT_FALSE(img.Load(path));
    EXPECT_TRUE(img.IsNull());
    // Preloading reports nothing itself; the load after it shows that no picture was stored for
    // the path.
    PreloadImage(path);
    EXPECT_FALSE(img.Load(path));
    DropPreloadedImages();
    testsupport::RemoveOddFile(path);
  }
}

// All pixels at once are what PixelAt and AlphaAt give one by one: a picture
// with half transparent pixels (held with straight alpha), an opaque one (held
// premultiplied) and one drawn on a canvas.
TEST(Images, PixelsAtOnceAreThoseOneByOne) {
  QImage alpha(3, 2, QImage::Format_ARGB32);
  alpha.fill(qRgba(200, 100, 50, 128));
  // Fully transparent, yet with a colour of its own: straight alpha can keep the blue,
  // premultiplied values would turn it to 0.
  alpha.setPixel(1, 1, qRgba(0, 0, 255, 0));
  QImage opaque(2, 3, QImage::Format_RGB32);
  opaque.fill(qRgb(10, 20, 30));
  opaque.setPixel(0, 2, qRgb(250, 0, 7));
  ImageCanvas drawn(4, 2);
  drawn.FillRect({0, 0, 2, 2}, 0x0000FF);
  // Encodes in memory, so LoadData is tested without a file. The buffer has to be open for writing
  // before the save.
  const auto png = [](const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
  };
  std::vector<Image> images(3);
  for (int i = 0; i < 2; ++i) {
    // LoadData gets a view of these bytes, so they are held in a named variable while it runs.
    const QByteArray bytes = png(i == 0 ? alpha : opaque);
    ASSERT_TRUE(images[i].LoadData({reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<std::size_t>(bytes.size())}));
  }
  images[2] = drawn.TakeImage();
  for (const Image& img : images) {
    const std::vector<std::uint32_t> pixels = img.Pixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(img.Width() * img.Height()));
    for (int y = 0; y < img.Height(); ++y) {
      for (int x = 0; x < img.Width(); ++x) {
        // Rows follow one another without padding: in the picture 3 wide, (1, 1) is index 1 * 3 +
        // 1 = 4.
        const std::uint32_t p = pixels[static_cast<std::size_t>(y * img.Width() + x)];
        // Pixels holds alpha, red, green and blue from the highest byte down, while Color has red
        // lowest, so the channels are taken apart and put together anew. 0x80C86432 gives alpha
        // 128 and Rgb(200, 100, 50).
        EXPECT_EQ(Rgb(static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)),
                  img.PixelAt(x, y)) << x << "," << y;
        EXPECT_EQ(static_cast<int>(p >> 24), img.AlphaAt(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(Image().Pixels().empty());
}

// A preloaded picture serves later loads only while its file is unchanged: a
// rewritten file is read anew, a removed one fails, and after the drop loads
// read the file again.
TEST(Images, PreloadedPicturesServeLoadsOnlyWhileTheFileIsUnchanged) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("bg.png").toStdString();
  // Each call rewrites the same path, and the size and colour tell afterwards which version a load
  // returned.
  auto write = [&path](int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img.save(QString::fromStdString(path), "PNG");
  };
  ASSERT_TRUE(write(30, 20, qRgb(200, 0, 0)));
  PreloadImage(path);
  // Two loads after one preload: the first must not use the stored picture up.
  Image first, second;
  ASSERT_TRUE(first.Load(path));
  ASSERT_TRUE(second.Load(path));
  EXPECT_EQ(first.Width(), 30);
  EXPECT_EQ(second.PixelAt(29, 19), Rgb(200, 0, 0));
  EXPECT_EQ(second.BitsPerPixel(), 24);

  // The larger picture changes the file's length, so the change can be seen even if both writes
  // carry the same time.
  ASSERT_TRUE(write(200, 150, qRgb(0, 0, 200)));  // another size of file
  Image changed;
  ASSERT_TRUE(changed.Load(path));
  EXPECT_EQ(changed.Width(), 200);
  EXPECT_EQ(changed.PixelAt(0, 0), Rgb(0, 0, 200));
  EXPECT_EQ(first.PixelAt(0, 0), Rgb(200, 0, 0));  // an earlier load keeps its picture

  // Stores the new version first, so that the failing load below proves the file is looked at even
  // when a picture is at hand.
  PreloadImage(path);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
  Image removed;
  EXPECT_FALSE(removed.Load(path));
  EXPECT_TRUE(removed.IsNull());

  ASSERT_TRUE(write(8, 8, qRgb(0, 200, 0)));
  PreloadImage(path);
  DropPreloadedImages();
  // One pixel wider than the version preloaded and dropped: a width of 8 would mean the old
  // picture was still in use.
  ASSERT_TRUE(write(9, 8, qRgb(0, 0, 0)));
  Image after_drop;
  ASSERT_TRUE(after_drop.Load(path));
  EXPECT_EQ(after_drop.Width(), 9);
  // Preloading a path without a file must pass quietly and must not make the later load succeed.
  PreloadImage(dir.filePath("fehlt.jpg").toStdString());
  EXPECT_FALSE(after_drop.Load(dir.filePath("fehlt.jpg").toStdString()));
}

// Preloaded picture bytes serve loads of the very same bytes only; bytes that
// do not decode give no picture, preloaded or not.
TEST(Images, PreloadedBytesServeLoadsOfTheSameBytesOnly) {
  auto png = [](QRgb colour) {
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
  };
  // A view without a copy: the byte array has to outlive each use of the span.
  auto span = [](const QByteArray& b) {
    return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(b.data()), b.size());
  };
  const QByteArray red = png(qRgb(200, 0, 0));
  const QByteArray blue = png(qRgb(0, 0, 200));
  PreloadImageData(span(red));
  Image a, b, copy;
  // The other picture is loaded first while the red one is stored; it has the same measures, so a
  // match on those would give red.
  ASSERT_TRUE(a.LoadData(span(blue)));
  EXPECT_EQ(a.PixelAt(3, 2), Rgb(0, 0, 200));
  ASSERT_TRUE(b.LoadData(span(red)));
  EXPECT_EQ(b.PixelAt(3, 2), Rgb(200, 0, 0));
  EXPECT_EQ(b.BitsPerPixel(), 24);
  // This constructor copies the bytes, so the address differs and only the content can match.
  const QByteArray same(red.data(), red.size());  // the same bytes elsewhere
  ASSERT_TRUE(copy.LoadData(span(same)));
  EXPECT_EQ(copy.PixelAt(0, 0), Rgb(200, 0, 0));
  // Twenty bytes hold the PNG signature but not the whole header, so decoding must fail.
  const QByteArray broken = red.left(20);
  PreloadImageData(span(broken));
  Image none;
  EXPECT_FALSE(none.LoadData(span(broken)));
  EXPECT_TRUE(none.IsNull());
  // The store outlives this test, so it is emptied for the tests that follow.
  DropPreloadedImages();
}

}  // namespace
}  // namespace plat::ui
