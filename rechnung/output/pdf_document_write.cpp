// CPdfDocument: building the file (objects, pictures, cross-reference table,
// trailer) in memory and saving it.
#include <algorithm>

#include "core/message_sink.h"
#include "core/whole_file.h"
#include "output/pdf_document.h"
#include "output/pdf_format.h"
#include "output/pdf_operator_writer.h"
#include "platform/codec.h"

namespace {

// Assembles a complete PDF as one string in out_ from the finished page streams and the document's
// pictures. WriteDocument loads the pictures first, then appends catalogue, pages, resources,
// fonts, images and palettes, and ends with the cross-reference table. Object numbers are not
// handed out by a counter: each writer computes its own from the page and picture counts, while
// offsets collects the start positions in writing order. The order of the writers and their number
// formulas therefore have to change together. SaveToFile writes out_ as it stands, so
// WriteDocument has to succeed before it.
bool IsJpegPath(const std::string& path) {
  const std::string lower = plat::ToLower(path);
  return lower.find(".jpg") != std::string::npos || lower.find("jpeg") != std::string::npos;
}

const char* JpegColorSpace(int components) {
  // ReadJpegInfo lets only 1, 3 or 4 components through, so the last case stands for 3.
  return components == 1 ? "/DeviceGray" : components == 4 ? "/DeviceCMYK" : "/DeviceRGB";
}

void ShowPictureError(const std::string& path) {
  ShowStandardMessage("Die Grafikdatei:\n" + path + "\nkonnte nicht geladen werden", plat::kMbOk);
}

}  // namespace

// JPEG files are passed through with the colour space of their frame header;
// everything else (and a ".jpg" file that is no JPEG) goes through the loader
// and is written indexed when it has at most 256 colours, losslessly.
bool CPdfDocument::LoadPicture(const std::string& path, LoadedPicture* out) const {
  // The name only decides whether the passthrough is tried. The match may lie anywhere in the
  // path, and the frame header has the last word: a JPEG whose frame kind ReadJpegInfo does not
  // accept falls through to the loader too.
  if (IsJpegPath(path)) {
    std::optional<std::string> bytes = ReadPictureFile(path);
    std::optional<JpegInfo> info = bytes ? ReadJpegInfo(*bytes) : std::nullopt;
    if (info) {
      out->kind = PictureKind::Jpeg;
      out->width = info->width;
      out->height = info->height;
      out->data = std::move(*bytes);
      out->color_space = JpegColorSpace(info->components);
      out->filter = "/DCTDecode";
      // Adobe CMYK files store their inks inverted; each of the four "1 0" pairs turns one
      // component round again.
      if (info->components == 4 && info->adobe) out->decode = "[1 0 1 0 1 0 1 0]";
      return true;
    }
  }
  PdfPicture picture;
  // A missing loader is tested before the call. Nothing has been written to *out up to here, so a
  // false result leaves it as it was.
  if (!loader_ || !loader_(path, &picture) || !picture.IsValid()) return false;
  out->width = picture.width;
  out->height = picture.height;
  // Width and height stay valid, but this call may empty pixels and fill indices and palette
  // instead, so which converter fits is known only afterwards. Indexed data takes one byte per
  // pixel before ASCII85, RGB three.
  IndexFewColours(&picture);
  if (picture.IsIndexed()) {
    out->kind = PictureKind::Indexed;
    pdf::Ascii85Encode(out->data, PictureToIndexed(picture, &out->palette_text));
  } else {
    out->kind = PictureKind::Rgb;
    pdf::Ascii85Encode(out->data, PictureToRgb(picture));
  }
  return true;
}

// Call this directly before appending an object's "N 0 obj". The entry at index i becomes the
// offset of object i + 1, and nothing compares it with the number in the text, so an object
// written out of turn would get another one's offset.
void CPdfDocument::BeginObject(std::vector<std::size_t>& offsets) { offsets.push_back(out_.size()); }

void CPdfDocument::WriteCatalog(std::vector<std::size_t>& offsets) {
  BeginObject(offsets);
  out_ += "1 0 obj\r\n<< /Type /Catalog\r\n/Outlines 2 0 R\r\n/Pages 3 0 R\r\n>>\r\nendobj\r\n";
  BeginObject(offsets);
  out_ += "2 0 obj\r\n<< /Type /Outlines\r\n/Count 0\r\n>>\r\nendobj\r\n";
  BeginObject(offsets);
  out_ += "3 0 obj\r\n<< /Type /Pages\r\n/Kids [";
  for (std::size_t i = 0; i < page_ends_.size(); ++i) {
    // Page objects have the even numbers from 4 on, each followed by its content stream: three
    // pages are 4, 6 and 8 with the streams 5, 7 and 9.
    pdf::AppendInt(out_, static_cast<std::int64_t>(4 + 2 * i));
    out_ += " 0 R\r\n";
  }
  out_ += "]\r\n/Count ";
  pdf::AppendInt(out_, static_cast<std::int64_t>(page_ends_.size()));
  out_ += "\r\n>>\r\nendobj\r\n";
}

void CPdfDocument::WritePages(std::vector<std::size_t>& offsets) {
  // The first number after the page pairs, computed in the same way in WriteResources and
  // WritePictures. The pages share this one resource object, which is written after them.
  const auto resources = static_cast<std::int64_t>(2 * page_ends_.size() + 4);
  for (std::size_t i = 0; i < page_ends_.size(); ++i) {
    const auto page = static_cast<std::int64_t>(4 + 2 * i);
    BeginObject(offsets);
    pdf::OperatorWriter(out_)
        .Int(page).Put(" 0 obj\r\n<< /Type /Page\r\n/Parent 3 0 R\r\n/MediaBox [0 0 ")
        .Int(width_).Put(' ').Int(height_).Put("]\r\n/Contents ")
        .Int(page + 1).Put(" 0 R\r\n/Resources ").Int(resources).Put(" 0 R\r\n>>\r\nendobj\r\n");

    BeginObject(offsets);
    const std::string_view stream = Page(i);
    pdf::OperatorWriter(out_)
        .Int(page + 1).Put(" 0 obj\r\n<< /Length ").Int(static_cast<std::int64_t>(stream.size()))
        .Put("\r\n/Filter /ASCII85Decode >>\r\nstream\r\n");
    out_ += stream;
    out_ += "endstream\r\nendobj\r\n";
  }
}

void CPdfDocument::WriteResources(std::vector<std::size_t>& offsets, std::int64_t indexed) {
  // With two pages and three pictures r is 8: the fonts are 9 and 10, the images 11 to 13, and
  // palettes start at 14.
  const auto r = static_cast<std::int64_t>(2 * page_ends_.size() + 4);
  const auto n = static_cast<std::int64_t>(pictures_.size());
  BeginObject(offsets);
  pdf::AppendInt(out_, r);
  out_ += " 0 obj\r\n<< /ProcSet [/PDF /Text /ImageB]\r\n/Font <<\r\n";
  for (int font = 0; font < 2; ++font) {
    out_ += "/F";
    pdf::AppendInt(out_, font);
    out_ += ' ';
    pdf::AppendInt(out_, r + 1 + font);
    out_ += " 0 R\r\n";
  }
  out_ += ">>\r\n";
  if (n > 0) {
    out_ += "/XObject <<\r\n";
    for (std::int64_t k = 1; k <= n; ++k) {
      out_ += "/Im";
      pdf::AppendInt(out_, k);
      out_ += ' ';
      pdf::AppendInt(out_, r + 2 + k);
      out_ += " 0 R\r\n";
    }
    out_ += ">>\r\n";
  }
  if (indexed > 0) {
    out_ += "/ColorSpace <<\r\n";
    // The range has to match the numbers WritePictures gives the palettes. The images themselves
    // refer to their palette by object number, not by these /Cs names.
    for (std::int64_t e = r + 3 + n; e <= r + 2 + n + indexed; ++e) {
      out_ += "/Cs";
      pdf::AppendInt(out_, e);
      out_ += ' ';
      pdf::AppendInt(out_, e);
      out_ += " 0 R\r\n";
    }
    out_ += ">>\r\n";
  }
  out_ += ">>\r\nendobj\r\n";

  // Indexed by font number, so the order has to agree with /F0 and /F1 above and with the width
  // tables used for measuring.
  static const char* const kFonts[] = {"Helvetica", "Helvetica-Bold"};
  for (int font = 0; font < 2; ++font) {
    BeginObject(offsets);
    pdf::AppendInt(out_, r + 1 + font);
    out_ += " 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F";
    pdf::AppendInt(out_, font);
    out_ += "\r\n/BaseFont /";
    out_ += kFonts[font];
    out_ += "\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj\r\n";
  }
}

void CPdfDocument::WritePicture(std::vector<std::size_t>& offsets, std::int64_t object, std::int64_t k,
                                const LoadedPicture& picture, const std::string& color_space) {
  BeginObject(offsets);
  pdf::AppendInt(out_, object);
  out_ += " 0 obj\r\n<< /Type /XObject\r\n/Subtype /Image\r\n/Name /Im";
  pdf::AppendInt(out_, k);
  out_ += "\r\n/Width ";
  pdf::AppendInt(out_, picture.width);
  out_ += "\r\n/Height ";
  pdf::AppendInt(out_, picture.height);
  out_ += "\r\n/ColorSpace ";
  out_ += color_space;
  // Holds for the three kinds: ReadFrame accepts only 8-bit JPEG frames, and indices and RGB
  // components are one byte each.
  out_ += "\r\n/BitsPerComponent 8\r\n";
  if (!picture.decode.empty()) out_ += "/Decode " + picture.decode + "\r\n";
  out_ += "/Filter ";
  out_ += picture.filter;
  out_ += "\r\n/Length ";
  // Counts the encoded bytes alone; the line break before "endstream" is not part of the data.
  pdf::AppendInt(out_, static_cast<std::int64_t>(picture.data.size()));
  out_ += "\r\n>>\r\nstream\r\n";
  out_ += picture.data;
  out_ += "\r\nendstream\r\nendobj\r\n";
}

void CPdfDocument::WriteTrailer(const std::vector<std::size_t>& offsets) {
  // Taken before the table is appended, since startxref has to give the position of the word
  // "xref" itself.
  const std::size_t xref = out_.size();
  // One more than the objects written, for the free entry 0. One page without pictures makes 8
  // objects, hence "0 9" and /Size 9.
  const auto entries = static_cast<std::int64_t>(offsets.size() + 1);
  out_ += "xref\r\n0 ";
  pdf::AppendInt(out_, entries);
  out_ += "\r\n0000000000 65535 f\r\n";
  for (std::size_t offset : offsets) {
    // Ten digits and the ten bytes that follow give the 20 bytes per entry that the format
    // prescribes; readers find an entry by multiplying.
    pdf::AppendOffset(out_, offset);
    out_ += " 00000 n\r\n";
  }
  out_ += "trailer\r\n<< /Size ";
  pdf::AppendInt(out_, entries);
  out_ += "\r\n/Root 1 0 R\r\n>>\r\nstartxref\r\n";
  pdf::AppendInt(out_, static_cast<std::int64_t>(xref));
  out_ += "\r\n%%EOF\r\n";
}

// The page streams as they are, every object and cross-reference entry a few
// hundred bytes at most.
std::size_t CPdfDocument::SizeEstimate(const std::vector<const LoadedPicture*>& pictures) const {
  std::size_t size = 1024;
  // The ends are cumulative, so the last one is the length of all page streams together;
  // pages_.size() may be larger because its room is kept.
  size += (page_ends_.empty() ? 0 : page_ends_.back()) + 512 * page_ends_.size();
  for (const LoadedPicture* picture : pictures) size += picture->data.size() + picture->palette_text.size() + 512;
  return size;
}

// Each distinct picture file is loaded once for the document; pages that
// repeat a logo share it.
const CPdfDocument::LoadedPicture* CPdfDocument::Loaded(const std::string& path) {
  auto it = loaded_.find(path);
  if (it == loaded_.end()) {
    LoadedPicture picture;
    // A failure is not remembered, so a later call tries the file again.
    if (!LoadPicture(path, &picture)) return nullptr;
    it = loaded_.emplace(path, std::move(picture)).first;
  }
  // Map nodes stay where they are when more pictures are added, so pointers collected by
  // LoadPictures remain valid while others load.
  return &it->second;
}

plat::ui::Size CPdfDocument::PictureSize(const std::string& path) {
  const LoadedPicture* picture = Loaded(path);
  return picture ? plat::ui::Size{picture->width, picture->height} : plat::ui::Size{};
}

bool CPdfDocument::LoadPictures(std::vector<const LoadedPicture*>* pictures) {
  for (const std::string& path : pictures_) {
    const LoadedPicture* picture = Loaded(path);
    if (!picture) {
      // Only the first picture that fails is reported, because the build stops there.
      ShowPictureError(path);
      return false;
    }
    // The order of pictures_ is kept: position k - 1 becomes image /Im k.
    pictures->push_back(picture);
  }
  return true;
}

// The image objects, then the palettes of the indexed ones as their colour spaces.
void CPdfDocument::WritePictures(std::vector<std::size_t>& offsets, const std::vector<const LoadedPicture*>& pictures) {
  const auto r = static_cast<std::int64_t>(2 * page_ends_.size() + 4);
  const auto n = static_cast<std::int64_t>(pictures.size());
  std::vector<const std::string*> palettes;
  for (std::int64_t k = 1; k <= n; ++k) {
    const LoadedPicture& picture = *pictures[static_cast<std::size_t>(k - 1)];
    std::string color_space = picture.color_space;
    if (picture.kind == PictureKind::Indexed) {
      color_space.clear();
      // The palette's future object number, counted past the images. If the second of three
      // pictures on two pages is the first indexed one, it gets "14 0 R", and the loop below
      // writes object 14.
      pdf::AppendInt(color_space, r + 3 + n + static_cast<std::int64_t>(palettes.size()));
      color_space += " 0 R";
      palettes.push_back(&picture.palette_text);
    }
    WritePicture(offsets, r + 2 + k, k, picture, color_space);
  }
  for (std::size_t j = 0; j < palettes.size(); ++j) {
    BeginObject(offsets);
    pdf::AppendInt(out_, r + 3 + n + static_cast<std::int64_t>(j));
    out_ += " 0 obj\r\n";
    out_ += *palettes[j];
    out_ += "\r\nendobj\r\n";
  }
}

// The pictures are loaded first, so that the file's whole size is known
// closely enough to take its room at once.
int CPdfDocument::WriteDocument() {
  // Offsets are measured from the start of out_, so it has to begin empty. When a picture fails to
  // load, Buffer() stays empty too.
  out_.clear();
  std::vector<const LoadedPicture*> pictures;
  if (!LoadPictures(&pictures)) return 0;
  out_.reserve(SizeEstimate(pictures));
  out_ += "%PDF-1.4\r\n";
  std::vector<std::size_t> offsets;  // of objects 1, 2, ... in order
  offsets.reserve(2 * page_ends_.size() + 2 * pictures.size() + 5);
  WriteCatalog(offsets);
  WritePages(offsets);
  // Counts picture entries, not distinct files, just as WritePictures writes one palette object
  // per indexed entry.
  WriteResources(offsets, std::count_if(pictures.begin(), pictures.end(), [](const LoadedPicture* p) {
                   return p->kind == PictureKind::Indexed;
                 }));
  WritePictures(offsets, pictures);
  WriteTrailer(offsets);
  return 1;
}

// Write errors, and errors the disk reports only when the data is flushed, give 0.
int CPdfDocument::SaveToFile(const std::string& path) const { return WriteFileWhole(path, out_) ? 1 : 0; }
