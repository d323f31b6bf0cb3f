// The complete file: object numbering, cross-reference table, pictures, and what
// qpdf and pdftotext make of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "testsupport/recording_sink.h"
#include "output/pdf_document.h"
#include "pdf_test_util.h"

namespace {

// A true-colour picture of 17 x 16 pixels, each of its own colour.
PdfPicture Photo() {
  // The braces fill width, height, palette, indices and pixels in that order; palette and indices
  // stay empty because this is a true-colour picture.
  PdfPicture p{17, 16, {}, {}, {}};
  // Red wraps after 255, but blue tells the repeats apart: i = 0 gives (0, 7, 0) and i = 256 gives
  // (0, 7, 128). That makes 272 colours, too many for a palette of 256, so the picture stays RGB.
  // The constant green 7 also keeps four zero bytes from ever standing in a row, which the stream
  // length expected in PictureColourSpaces relies on.
  for (int i = 0; i < 17 * 16; ++i) p.pixels.push_back({static_cast<std::uint8_t>(i), 7, static_cast<std::uint8_t>(i / 2), 255});
  return p;
}

// Decodes the made-up pictures "logo.gif" (2 x 2, three colours), "photo.png"
// (17 x 16 true colour) and "few.png" (true colour, two colours) as the
// platform loader would.
bool FakeLoader(const std::string& path, PdfPicture* out) {
  // Only the path is looked at, so the tests use these three names without putting a picture file
  // on disk.
  if (path.ends_with("logo.gif")) {
    *out = {2, 2, {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}}, {0, 1, 2, 1}, {}};
    return true;
  }
  // Searched for anywhere in the path, unlike the other two names, so that "photo.png.jpg" is
  // decoded here as well.
  if (path.find("photo.png") != std::string::npos) {
    *out = Photo();
    return true;
  }
  // The second pixel is fully transparent and comes out white in the file, which gives the palette
  // 0A141E, FFFFFF.
  if (path.ends_with("few.png")) {
    *out = {2, 1, {}, {}, {{10, 20, 30, 255}, {0, 0, 0, 0}}};
    return true;
  }
  // Real JPEG names end up here too, so a test that draws one passes only if the writer handles
  // the file without the loader.
  return false;
}

using testsupport::RecordingSink;

struct Page {
  std::vector<std::string> pictures;  // drawn on the page, each added anew
};

// Pictures are numbered in the order of the AddImage calls, over all pages. The same path drawn on
// two pages therefore gives /Im1 and /Im2 with an object each.
void DrawPages(CPdfDocument& pdf, const std::vector<Page>& pages) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    plat::ui::Rect box{50, 100, 500, 120};
    pdf.TextBlock("Seite " + std::to_string(i + 1), box, CPdfDocument::kSingleLine);
    for (const auto& path : pages[i].pictures) pdf.DrawImage(40, 40, 144, 72, pdf.AddImage(path));
    pdf.EndPage();
  }
  pdf.EndPage();  // an empty page at the end adds nothing
}

}  // namespace

// Builds each case twice and also saves it, so that numbering, repeatability and the bytes on disk
// are checked on the same document. With P pages and n pictures, page i (from 0) is object 4 + 2i
// and its content 5 + 2i, the resources are 2P + 4, the fonts 2P + 5 and 2P + 6, picture k (from
// 1) is 2P + 6 + k, and the palette of the indexed picture follows the last picture.
TEST(PdfFile, ObjectNumbering) {
  const std::string jpeg = OutputPath("logo.jpg");
  // Written for real, because the file is embedded as it is: the snippets expect its full length
  // and its first bytes FF D8 in the stream.
  WriteFile(jpeg, MakeJpeg(600, 300, 3, false));
  const std::string gif = OutputPath("logo.gif");
  struct Case {
    const char* name;
    std::vector<Page> pages;
    // The expected /Size, which counts entry 0 as well: 2 per page, 7 fixed (entry 0, catalog,
    // outlines, page tree, resources, two fonts), 1 per picture and 1 for a palette. "jpeg and
    // indexed" has 2 pages and 3 pictures: 4 + 7 + 3 + 1 = 15.
    int size;
    std::vector<std::string> snippets;
  } cases[] = {
      {"plain", {{}}, 9,
       {"3 0 obj\r\n<< /Type /Pages\r\n/Kids [4 0 R\r\n]\r\n/Count 1\r\n>>",
        "4 0 obj\r\n<< /Type /Page\r\n/Parent 3 0 R\r\n/MediaBox [0 0 595 842]\r\n/Contents 5 0 R\r\n/Resources 6 0 R",
        "6 0 obj\r\n<< /ProcSet [/PDF /Text /ImageB]\r\n/Font <<\r\n/F0 7 0 R\r\n/F1 8 0 R\r\n>>\r\n>>\r\nendobj",
        "8 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F1\r\n/BaseFont /Helvetica-Bold\r\n"
        "/Encoding /WinAnsiEncoding\r\n>>"}},
      {"jpeg twice", {{{jpeg}}, {{jpeg}}}, 13,
       {"/Kids [4 0 R\r\n6 0 R\r\n]\r\n/Count 2", "/Contents 7 0 R\r\n/Resources 8 0 R",
        "/XObject <<\r\n/Im1 11 0 R\r\n/Im2 12 0 R\r\n>>",
        "12 0 obj\r\n<< /Type /XObject\r\n/Subtype /Image\r\n/Name /Im2\r\n/Width 600\r\n/Height 300\r\n"
        "/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n/Filter /DCTDecode\r\n/Length " +
            std::to_string(MakeJpeg(600, 300, 3, false).size()) + "\r\n>>\r\nstream\r\n\xFF\xD8"}},
      {"indexed only", {{{gif}}}, 11,
       {"/ColorSpace <<\r\n/Cs10 10 0 R\r\n>>", "/Name /Im1\r\n/Width 2\r\n/Height 2\r\n/ColorSpace 10 0 R\r\n",
        "10 0 obj\r\n[ /Indexed /DeviceRGB 255 <FF0000 0000FF FFFFFF 000000 "}},
      {"jpeg and indexed", {{{jpeg}}, {{jpeg, gif}}}, 15,
       {"/Im3 13 0 R\r\n>>\r\n/ColorSpace <<\r\n/Cs14 14 0 R\r\n>>", "/Name /Im3\r\n/Width 2\r\n/Height 2\r\n/ColorSpace 14 0 R",
        "14 0 obj\r\n[ /Indexed"}},
  };
  for (const auto& c : cases) {
    CPdfDocument pdf;
    pdf.SetPictureLoader(FakeLoader);
    DrawPages(pdf, c.pages);
    ASSERT_EQ(pdf.WriteDocument(), 1) << c.name;
    // Kept as a copy, so that the second build below is compared with the first one and not with
    // itself.
    const std::string file = pdf.Buffer();
    EXPECT_TRUE(file.starts_with("%PDF-1.4\r\n1 0 obj\r\n<< /Type /Catalog\r\n/Outlines 2 0 R\r\n/Pages 3 0 R\r\n"
                                 ">>\r\nendobj\r\n2 0 obj\r\n<< /Type /Outlines\r\n/Count 0\r\n>>\r\nendobj\r\n"));
    int size = 0;
    EXPECT_TRUE(XrefIsConsistent(file, &size)) << c.name;
    EXPECT_EQ(size, c.size) << c.name;
    for (const auto& s : c.snippets) EXPECT_NE(file.find(s), std::string::npos) << c.name << ": " << s;
    ASSERT_EQ(pdf.WriteDocument(), 1);
    EXPECT_EQ(pdf.Buffer(), file) << "a second build gives the same file";

    const std::string path = OutputPath(std::string(c.name) + ".pdf");
    ASSERT_EQ(pdf.SaveToFile(path), 1);
    EXPECT_EQ(ReadFile(path), file);
    EXPECT_TRUE(QpdfAccepts(path)) << c.name;
  }
}

TEST(PdfFile, ContentStreamIsAscii85OfThePage) {
  CPdfDocument pdf;
  // PDF counts y from the bottom of the page, so on the default height of 842 the y values 0 and
  // 10 become 842 and 832.
  pdf.Line(0, 0, 10, 10, 1);
  pdf.EndPage();
  ASSERT_EQ(pdf.WriteDocument(), 1);
  // "0 842 m\r\n10 832 l\r\nS\r\n" in ASCII85: 22 bytes -> 28 characters + "~>".
  EXPECT_NE(pdf.Buffer().find("5 0 obj\r\n<< /Length 30\r\n/Filter /ASCII85Decode >>\r\nstream\r\n"), std::string::npos);
  EXPECT_NE(pdf.Buffer().find("~>endstream\r\nendobj\r\n"), std::string::npos);
}

// Pages of different lengths, and a document after a longer one in the same
// writer: its file is the one a fresh writer makes of the same pages.
TEST(PdfFile, DocumentAfterDocumentIsAsFromAFreshWriter) {
  // Page p gets 7p + 1 lines, so the pages hold 1, 8 and 15 lines and each content stream has its
  // own length. Reset comes first, so that nothing drawn earlier counts as part of the new
  // document.
  auto draw = [](CPdfDocument& pdf, int pages) {
    pdf.Reset(595, 842);
    for (int page = 0; page < pages; ++page) {
      for (int line = 0; line <= page * 7; ++line) pdf.Line(10, line, 20 + page, line, 1);
      pdf.EndPage();
    }
    return pdf.WriteDocument();
  };
  CPdfDocument fresh;
  ASSERT_EQ(draw(fresh, 2), 1);
  CPdfDocument reused;
  // The longer document goes first: pages, offsets or stream bytes left over from it would show up
  // in the two-page file that follows.
  ASSERT_EQ(draw(reused, 3), 1);
  ASSERT_EQ(draw(reused, 2), 1);
  EXPECT_EQ(reused.Buffer(), fresh.Buffer());
  EXPECT_EQ(reused.PageCount(), 2);
  int size = 0;
  EXPECT_TRUE(XrefIsConsistent(reused.Buffer(), &size));
  const std::string path = OutputPath("two-pages.pdf");
  ASSERT_EQ(reused.SaveToFile(path), 1);
  EXPECT_TRUE(QpdfAccepts(path));
}

TEST(PdfFile, TextSurvivesWithUmlautsAndEuro) {
  CPdfDocument pdf;
  pdf.SetFont(1, 12);
  plat::ui::Rect box{50, 50, 500, 70};
  // The literal is split after \x9f because a hex escape takes in every hex digit that follows,
  // and the "e" would become part of it. The brackets and the backslash are characters that a PDF
  // string has to escape.
  pdf.TextBlock("Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln: 12,50 \xe2\x82\xac (netto) a\\b", box, CPdfDocument::kSingleLine);
  pdf.SetFont(0, 10);
  box = {50, 100, 200, 300};
  // Each line is searched for separately below, so the test does not depend on how pdftotext
  // separates them.
  pdf.TextBlock("\xc3\x84pfel und \xc3\x9c" "bersee\r\nzweite Zeile", box, CPdfDocument::kWordBreak);
  pdf.EndPage();
  ASSERT_EQ(pdf.WriteDocument(), 1);
  const std::string path = OutputPath("text.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  EXPECT_TRUE(QpdfAccepts(path));
  const std::string text = ExtractText(path);
  EXPECT_NE(text.find("Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln: 12,50 \xe2\x82\xac (netto) a\\b"), std::string::npos) << text;
  EXPECT_NE(text.find("\xc3\x84pfel und \xc3\x9c" "bersee"), std::string::npos) << text;
  EXPECT_NE(text.find("zweite Zeile"), std::string::npos) << text;
}

TEST(PdfFile, PictureThatCannotBeLoaded) {
  RecordingSink sink;
  CPdfDocument pdf;
  pdf.SetPictureLoader(FakeLoader);
  // Neither on disk nor known to FakeLoader, so both ways of getting at the picture fail.
  const std::string missing = OutputPath("fehlt.jpg");
  DrawPages(pdf, {{{missing}}});
  EXPECT_EQ(pdf.WriteDocument(), 0);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0], "Die Grafikdatei:\n" + missing + "\nkonnte nicht geladen werden");
  EXPECT_EQ(sink.last_flags, plat::kMbOk);
  EXPECT_EQ(pdf.Buffer().find("/Font"), std::string::npos) << "stops before the resources";

  // Without a loader even a name that FakeLoader would accept fails. The sink is still the same
  // one, hence two messages in total.
  CPdfDocument no_loader;
  DrawPages(no_loader, {{{OutputPath("logo.gif")}}});
  EXPECT_EQ(no_loader.WriteDocument(), 0);
  EXPECT_EQ(sink.texts.size(), 2u);
}

TEST(PdfFile, PictureColourSpaces) {
  const std::string gray = OutputPath("grau.jpeg");
  WriteFile(gray, MakeJpeg(8, 4, 1, false));
  // The upper-case extension has to be recognised too, since FakeLoader refuses this name.
  const std::string cmyk = OutputPath("cmyk.JPG");
  WriteFile(cmyk, MakeJpeg(8, 4, 4, true));
  const std::string fake = OutputPath("photo.png.jpg");  // no JPEG inside: decoded by the loader
  WriteFile(fake, "\x89PNG");
  const std::string png = OutputPath("photo.png");
  const std::string few = OutputPath("few.png");
  CPdfDocument pdf;
  pdf.SetPictureLoader(FakeLoader);
  DrawPages(pdf, {{{gray, cmyk, fake, png, few}}});
  ASSERT_EQ(pdf.WriteDocument(), 1);
  const std::string& file = pdf.Buffer();
  EXPECT_NE(file.find("/Name /Im1\r\n/Width 8\r\n/Height 4\r\n/ColorSpace /DeviceGray\r\n/BitsPerComponent 8\r\n"
                      "/Filter /DCTDecode"), std::string::npos);
  // Adobe CMYK JPEGs conventionally store their inks inverted; the /Decode array turns all four
  // components round again.
  EXPECT_NE(file.find("/Name /Im2\r\n/Width 8\r\n/Height 4\r\n/ColorSpace /DeviceCMYK\r\n/BitsPerComponent 8\r\n"
                      "/Decode [1 0 1 0 1 0 1 0]\r\n/Filter /DCTDecode"), std::string::npos);
  // 17 x 16 x 3 bytes without four zero bytes in a row: 204 groups of 5 characters + "~>".
  const std::string rgb = "/Width 17\r\n/Height 16\r\n/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n"
                          "/Filter /ASCII85Decode\r\n/Length 1022\r\n>>\r\nstream\r\n";
  // The misnamed file and the plain PNG decode to the same pixels, so apart from the name their
  // dictionaries must agree.
  EXPECT_NE(file.find("/Name /Im3\r\n" + rgb), std::string::npos);
  EXPECT_NE(file.find("/Name /Im4\r\n" + rgb), std::string::npos);
  // Two colours: indexed, its palette object R + 3 + n = 6 + 3 + 5.
  EXPECT_NE(file.find("/Name /Im5\r\n/Width 2\r\n/Height 1\r\n/ColorSpace 14 0 R\r\n"), std::string::npos);
  EXPECT_NE(file.find("14 0 obj\r\n[ /Indexed /DeviceRGB 255 <0A141E FFFFFF 000000 "), std::string::npos);
  int size = 0;
  EXPECT_TRUE(XrefIsConsistent(file, &size));
  // One page, five pictures and one palette make 15, so the palette, object 14, is the last one.
  EXPECT_EQ(size, 2 * 1 + 7 + 5 + 1);
  const std::string path = OutputPath("colours.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  EXPECT_TRUE(QpdfAccepts(path));
}

TEST(PdfFile, SaveToFileReportsFailures) {
  CPdfDocument pdf;
  pdf.Line(0, 0, 1, 1, 1);
  pdf.EndPage();
  ASSERT_EQ(pdf.WriteDocument(), 1);
  // OutputPath creates only its own directory, so the folders in this name do not exist and the
  // file cannot be created.
  EXPECT_EQ(pdf.SaveToFile(OutputPath("kein/ordner/da.pdf")), 0);
  // On Linux every write to /dev/full fails as on a full disk.
  EXPECT_EQ(pdf.SaveToFile("/dev/full"), 0);  // no regular file: never replaced by one
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  const std::string path = OutputPath("ok.pdf");
  EXPECT_EQ(pdf.SaveToFile(path), 1);
  EXPECT_EQ(pdf.SaveToFile(path), 1);  // again: replaced
  EXPECT_EQ(ReadFile(path), pdf.Buffer());
}

// A picture is read once for a document, whether its size was asked for first
// or not; a new document reads it anew. One that cannot be loaded has no size
// and no message until the file is built with it.
TEST(PdfFile, PictureIsReadOnceForADocument) {
  // Declared before the writer because the loader holds a reference to it and must not outlive it.
  int loads = 0;
  const auto counting = [&loads](const std::string& path, PdfPicture* out) {
    ++loads;
    return FakeLoader(path, out);
  };
  RecordingSink sink;
  CPdfDocument pdf;
  pdf.SetPictureLoader(counting);
  const std::string gif = OutputPath("logo.gif");
  // This is the one load of the first document: the two AddImage calls and both builds below have
  // to make do with it.
  EXPECT_EQ(pdf.PictureSize(gif), (plat::ui::Size{2, 2}));
  DrawPages(pdf, {{{gif}}, {{gif}}});
  ASSERT_EQ(pdf.WriteDocument(), 1);
  ASSERT_EQ(pdf.WriteDocument(), 1);
  EXPECT_EQ(loads, 1);
  // Reset drops the pictures already read but keeps the loader, which is not set again.
  pdf.Reset(595, 842);
  DrawPages(pdf, {{{gif}}});
  ASSERT_EQ(pdf.WriteDocument(), 1);
  EXPECT_EQ(loads, 2);

  const std::string missing = OutputPath("fehlt.png");
  // A failed load gives an empty size and stays silent; the message appears only with the build
  // further down.
  EXPECT_EQ(pdf.PictureSize(missing), (plat::ui::Size{}));
  EXPECT_TRUE(sink.texts.empty());
  DrawPages(pdf, {{{missing}}});
  EXPECT_EQ(pdf.WriteDocument(), 0);
  EXPECT_EQ(sink.texts.size(), 1u);
}
