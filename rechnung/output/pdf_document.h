// The system's own PDF 1.4 writer. A layout draws text, lines and pictures page
// by page in points (origin top-left, y downwards); WriteDocument then builds the
// whole file in memory and SaveToFile writes it out. Texts are UTF-8 and are
// written as Windows-1252 in the fonts Helvetica and Helvetica-Bold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/pdf_picture.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

class CPdfDocument {
 public:
  // Text flags, with the values of the platform's draw-text flags.
  enum : int {
    kCenter = 0x1,
    kRight = 0x2,
    kVCenter = 0x4,  // accepted, no effect
    kWordBreak = 0x10,
    kSingleLine = 0x20,
    kCalcRect = 0x400,
    kNoPrefix = 0x800,  // accepted, no effect
  };

  CPdfDocument();
  ~CPdfDocument();
  CPdfDocument(const CPdfDocument&) = delete;
  CPdfDocument& operator=(const CPdfDocument&) = delete;

  // Starts a new document of width x height points: no pages, no pictures,
  // Helvetica at 10, fill colour black.
  int Reset(int width, int height);

  // Font 0 Helvetica, 1 Helvetica-Bold; size in points.
  int SetFont(int font, int size);
  int Font() const { return font_; }
  int FontSize() const { return size_; }

  // Width of a text in the current font and size, in points (truncated).
  int TextWidth(std::string_view text) const;
  // Width of one 1252 character code in thousandths of the font size.
  static int GetCharWidth(int code, int font);

  void SetFillColor(plat::ui::Color color);
  plat::ui::Color FillColor() const { return fill_color_; }
  void SetStrokeColor(plat::ui::Color color);
  // Opaque text, as a printer page draws it: each line drawn from now on first
  // fills its own box (the line's width, one line step high) in the colour, so
  // that what lies under the text is hidden there. nullopt (the default after
  // Reset) draws the text alone.
  void SetTextBack(std::optional<plat::ui::Color> back) { text_back_ = back; }

  // A straight line of the default width 1; width has no effect.
  void Line(int x1, int y1, int x2, int y2, int width);

  // Draws (or with kCalcRect measures) text in a box given top-down; the box is
  // rewritten to PDF user space (top := H - bottom, bottom := H - top) and, when
  // measuring, its right edge set to the text's extent. Returns the text's height.
  int TextBlock(std::string_view text, plat::ui::Rect& box, int flags);
  // One line aligned between box.left and box.right; box.top is the baseline in
  // PDF user space. Returns the current size.
  int TextLine(std::string_view text, const plat::ui::Rect& box, int flags);
  // One line in a box given top-down, drawn as TextBlock draws it with
  // kSingleLine, but only the longest start (whole characters) that is at most
  // as wide as the box: what a cell of a table shows of a longer text. Only the
  // letters of that start are noted as lacking.
  void TextCell(std::string_view text, const plat::ui::Rect& box, int flags);
  // A text broken into lines of at most the box's width (as WrapText breaks
  // it), drawn one line a step below the other from the box's top, each line
  // as TextCell draws it. The letters the text lacks are noted.
  void WrappedCells(std::string_view text, const plat::ui::Rect& box, int flags);
  // Splits a text into lines of at most width points (with wrap) or only at line
  // feeds; returns the number of lines.
  int WrapText(std::string_view text, int width, std::vector<std::string>& lines, bool wrap) const;

  // Decodes every picture that is not passed through as a JPEG file (the
  // platform's picture loader); without a loader only JPEG files can be used.
  void SetPictureLoader(PdfPictureLoader loader) { loader_ = std::move(loader); }
  // Adds a picture file; returns its number k (1 for the first).
  int AddImage(const std::string& path);
  // Loads a picture file as WriteDocument does and keeps it for the document,
  // so that the file is read once; its size in pixels, 0 x 0 (and no message)
  // when it cannot be loaded.
  plat::ui::Size PictureSize(const std::string& path);
  // Places picture k with its top-left corner at (x, y), w x h points.
  void DrawImage(int x, int y, int w, int h, int k);

  // Millimetres to points (x 10 x 0.2834, truncated).
  static plat::ui::Rect MmToPoints(const plat::ui::Rect& mm);

  // The characters of the texts drawn since Reset that 1252 lacks and that the
  // file shows as "?", each once in the order they first appeared (UTF-8).
  const std::string& LackingLetters() const { return lacking_; }

  // Ends the current page; an empty page is not added.
  int EndPage();
  int PageCount() const { return static_cast<int>(page_ends_.size()); }
  int PageHeight() const { return height_; }
  int PageWidth() const { return width_; }
  // The current page's operators (1252 bytes).
  const std::string& CurrentContent() const { return content_; }
  // Adds operators that an earlier page of the document got (a part of its
  // CurrentContent) to the current page as they are.
  void AppendContent(std::string_view operators) { content_ += operators; }
  // A number of its own for the document since the last Reset, different from
  // that of every other document of the process.
  std::uint64_t DocumentId() const { return document_id_; }

  // Builds the file in memory; 0 (after a message) when a picture cannot be loaded.
  int WriteDocument();
  // The file built by WriteDocument.
  const std::string& Buffer() const { return out_; }
  // Writes the built file whole (core/whole_file.h); 0 when it cannot be
  // written, and the file that was there stays as it was.
  int SaveToFile(const std::string& path) const;

 private:
  enum class PictureKind { Jpeg, Indexed, Rgb };
  // A picture ready for its image object: stream data and descriptors.
  struct LoadedPicture {
    PictureKind kind = PictureKind::Rgb;
    int width = 0;
    int height = 0;
    std::string data;
    std::string color_space = "/DeviceRGB";  // indexed pictures: set when written
    std::string filter = "/ASCII85Decode";
    std::string decode;                      // Adobe CMYK JPEG: inverted decode
    std::string palette_text;                // indexed pictures
  };

  // The 1252 bytes of a text to be drawn (the text itself when it is ASCII,
  // else converted into `converted`); the characters 1252 lacks are noted.
  std::string_view Drawn1252(std::string_view text, std::string& converted);
  int TextWidth1252(std::string_view text) const;
  std::string_view Cut1252(std::string_view text, int width) const;
  std::string_view TextCell1252(std::string_view bytes, const plat::ui::Rect& box, int flags);
  void WrapText1252(std::string_view text, int width, std::vector<std::string>& lines, bool wrap) const;
  void TextLine1252(std::string_view text, const plat::ui::Rect& box, int flags);
  void TextLine1252(std::string_view text, const plat::ui::Rect& box, int flags, int width);
  void AppendColor(plat::ui::Color color, const char* op);
  // The box of a line of width points on the baseline (PDF user space) in the text's back colour.
  void FillLineBack(int x, int baseline, int width);
  void MakeTextOp();
  int PageY(int y) const { return height_ - y; }
  // The stream of finished page i (ASCII85).
  std::string_view Page(std::size_t i) const;

  bool LoadPicture(const std::string& path, LoadedPicture* out) const;
  void BeginObject(std::vector<std::size_t>& offsets);
  void WriteCatalog(std::vector<std::size_t>& offsets);
  void WritePages(std::vector<std::size_t>& offsets);
  void WriteResources(std::vector<std::size_t>& offsets, std::int64_t indexed);
  void WritePicture(std::vector<std::size_t>& offsets, std::int64_t object, std::int64_t k,
                    const LoadedPicture& picture, const std::string& color_space);
  // The picture of the file, loaded now or earlier in the document; nothing when it cannot be loaded.
  const LoadedPicture* Loaded(const std::string& path);
  bool LoadPictures(std::vector<const LoadedPicture*>* pictures);
  void WritePictures(std::vector<std::size_t>& offsets, const std::vector<const LoadedPicture*>& pictures);
  void WriteTrailer(const std::vector<std::size_t>& offsets);
  std::size_t SizeEstimate(const std::vector<const LoadedPicture*>& pictures) const;

  std::string content_;
  // The finished pages' streams (their operators in ASCII85) one after the
  // other and where each ends; the room is kept from one document to the next
  // and may be longer than what the pages take.
  std::string pages_;
  std::vector<std::size_t> page_ends_;
  std::vector<std::string> pictures_;
  std::map<std::string, LoadedPicture> loaded_;  // the document's picture files, by path
  plat::ui::Color fill_color_ = 0;
  std::optional<plat::ui::Color> text_back_;
  std::uint64_t document_id_ = 0;
  int font_ = 0;
  int size_ = 10;
  // "BT" and the font operator of font_ and size_, on which every text line
  // starts; the numbers take at most 2 x 20 bytes.
  char text_op_[56] = {};
  std::size_t text_op_size_ = 0;
  int width_ = 595;
  int height_ = 842;
  std::string out_;
  std::string lacking_;
  std::string cell_1252_;  // TextCell's conversion, its room kept from cell to cell
  PdfPictureLoader loader_;
};
