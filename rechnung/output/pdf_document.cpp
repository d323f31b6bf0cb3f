// CPdfDocument: page state, drawing operators, text measuring and wrapping.
#include "output/pdf_document.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "output/pdf_fonts.h"
#include "output/pdf_format.h"
#include "output/pdf_operator_writer.h"
#include "platform/codec.h"

using plat::ui::Rect;

CPdfDocument::CPdfDocument() { Reset(595, 842); }

CPdfDocument::~CPdfDocument() = default;

int CPdfDocument::Reset(int width, int height) {
  static std::atomic<std::uint64_t> documents{0};
  document_id_ = ++documents;
  out_.clear();
  page_ends_.clear();  // pages_ keeps its room
  pictures_.clear();
  loaded_.clear();
  content_.clear();  // a new document never inherits a half-drawn page
  lacking_.clear();
  font_ = pdf::kHelvetica;
  size_ = 10;
  MakeTextOp();
  fill_color_ = 0;
  text_back_.reset();
  width_ = width;
  height_ = height;
  return 1;
}

int CPdfDocument::SetFont(int font, int size) {
  // Only the two fonts of the resources exist in the file.
  font = font == pdf::kHelveticaBold ? pdf::kHelveticaBold : pdf::kHelvetica;
  if (font == font_ && size == size_) return 1;
  font_ = font;
  size_ = size;
  MakeTextOp();
  return 1;
}

int CPdfDocument::GetCharWidth(int code, int font) { return pdf::CharWidth(code, font); }

// Four widths a step into two sums, which the processor adds side by side.
int CPdfDocument::TextWidth1252(std::string_view text) const {
  const std::uint16_t* widths = pdf::CharWidths(font_);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::int64_t a = 0, b = 0;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    a += widths[p[i]] + widths[p[i + 1]];
    b += widths[p[i + 2]] + widths[p[i + 3]];
  }
  for (; i < n; ++i) a += widths[p[i]];
  return static_cast<int>((a + b) * size_ / 1000);
}

void CPdfDocument::AppendColor(plat::ui::Color color, const char* op) {
  pdf::AppendColorComponent(content_, plat::ui::RedOf(color));
  content_ += ' ';
  pdf::AppendColorComponent(content_, plat::ui::GreenOf(color));
  content_ += ' ';
  pdf::AppendColorComponent(content_, plat::ui::BlueOf(color));
  content_ += ' ';
  content_ += op;
  content_ += "\r\n";
}

void CPdfDocument::SetFillColor(plat::ui::Color color) {
  fill_color_ = color;
  AppendColor(color, "rg");
}

void CPdfDocument::SetStrokeColor(plat::ui::Color color) { AppendColor(color, "RG"); }

// The line's box reaches from its top (a size above the baseline) one line step
// down, as TextBlock steps from line to line; the text's colour is set again.
void CPdfDocument::FillLineBack(int x, int baseline, int width) {
  const int step = size_ + size_ * 200 / 1000;
  AppendColor(*text_back_, "rg");
  pdf::OperatorWriter(content_)
      .Int(x).Put(' ').Int(baseline + size_ - step).Put(' ').Int(width).Put(' ').Int(step).Put(" re\r\nf\r\n");
  AppendColor(fill_color_, "rg");
}

void CPdfDocument::Line(int x1, int y1, int x2, int y2, int /*width*/) {
  pdf::OperatorWriter(content_)
      .Int(x1).Put(' ').Int(std::max(PageY(y1), 0)).Put(" m\r\n")
      .Int(x2).Put(' ').Int(std::max(PageY(y2), 0)).Put(" l\r\nS\r\n");
}

namespace {

// Bytes of the UTF-8 sequence a lead byte opens (1 for ASCII and stray bytes).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Adds to `lacking` each character of text that 1252 has no code for (the codec
// writes "?" for it), once.
void AddLacking(std::string_view text, std::string& lacking) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
    const std::string_view ch = text.substr(pos, n);
    pos += n;
    if (n == 1 || plat::ToCp1252(ch) != "?") continue;  // ASCII, a stray byte, or a 1252 letter
    if (lacking.find(ch) == std::string::npos) lacking += ch;
  }
}

// Eight bytes at a time while they last.
bool IsAscii(std::string_view text) {
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
    std::memcpy(&word, text.data() + i, 8);
    if (word & 0x8080808080808080ull) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

std::ptrdiff_t QuestionMarks(std::string_view text) { return std::count(text.begin(), text.end(), '?'); }

// Only when the codec wrote more "?" than the text has did a character lack a code.
bool LacksLetters(std::string_view text, std::string_view bytes) {
  return bytes.find('?') != std::string_view::npos && QuestionMarks(bytes) != QuestionMarks(text);
}

// ASCII is its own 1252 form and needs no copy; every other text goes through
// the codec into `converted`.
std::string_view Bytes1252(std::string_view text, std::string& converted) {
  if (IsAscii(text)) return text;
  converted = plat::ToCp1252(text);
  return converted;
}

}  // namespace

// Only a text that lacks letters is searched for which.
std::string_view CPdfDocument::Drawn1252(std::string_view text, std::string& converted) {
  if (IsAscii(text)) return text;
  converted = plat::ToCp1252(text);
  if (LacksLetters(text, converted)) AddLacking(text, lacking_);
  return converted;
}

int CPdfDocument::TextWidth(std::string_view text) const {
  std::string converted;
  return TextWidth1252(Bytes1252(text, converted));
}

int CPdfDocument::TextLine(std::string_view text, const Rect& box, int flags) {
  std::string converted;
  TextLine1252(Drawn1252(text, converted), box, flags);
  return size_;
}

void CPdfDocument::TextLine1252(std::string_view text, const Rect& box, int flags) {
  TextLine1252(text, box, flags, flags & (kRight | kCenter) ? TextWidth1252(text) : 0);
}

// width: the text's width, needed only when it is centred or right-aligned.
void CPdfDocument::TextLine1252(std::string_view text, const Rect& box, int flags, int width) {
  int x = box.left;
  if (flags & kRight) {
    x = std::max(box.right - width, box.left);
  } else if (flags & kCenter) {
    x = std::max(box.left + (box.right - box.left - width) / 2, box.left);
  }
  if (text_back_) FillLineBack(x, box.top, TextWidth1252(text));
  // Room for the font operator, two numbers of at most 20 bytes, the text with
  // a backslash before every byte and the fixed parts.
  const std::size_t start = content_.size();
  content_.resize(start + sizeof text_op_ + 2 * 20 + 2 * text.size() + 32);
  char* p = content_.data() + start;
  std::memcpy(p, text_op_, sizeof text_op_);
  p += text_op_size_;
  p = pdf::PutDecimal(p, x);
  *p++ = ' ';
  p = pdf::PutDecimal(p, box.top);
  constexpr std::string_view kPlace = " Td\r\n(";
  constexpr std::string_view kShow = ") Tj\r\nET\r\n";
  std::memcpy(p, kPlace.data(), kPlace.size());
  p = pdf::PutEscaped(p + kPlace.size(), text);
  std::memcpy(p, kShow.data(), kShow.size());
  content_.resize(static_cast<std::size_t>(p + kShow.size() - content_.data()));
}

// "BT" and the font operator that every text line starts with.
void CPdfDocument::MakeTextOp() {
  char* p = text_op_;
  constexpr std::string_view kBegin = "BT\r\n/F";
  constexpr std::string_view kFont = " Tf\r\n";
  std::memcpy(p, kBegin.data(), kBegin.size());
  p = pdf::PutDecimal(p + kBegin.size(), font_);
  *p++ = ' ';
  p = pdf::PutDecimal(p, size_);
  std::memcpy(p, kFont.data(), kFont.size());
  text_op_size_ = static_cast<std::size_t>(p + kFont.size() - text_op_);
}

// The longest start of the 1252 text that is at most width points wide.
std::string_view CPdfDocument::Cut1252(std::string_view text, int width) const {
  const std::uint16_t* widths = pdf::CharWidths(font_);
  std::int64_t sum = 0;
  std::size_t n = 0;
  for (; n < text.size(); ++n) {
    sum += widths[static_cast<unsigned char>(text[n])];
    if (sum * size_ / 1000 > width) break;
  }
  return text.substr(0, n);
}

// Converted once, measured once; the letters that lack a code are looked for
// only in what is drawn, and only when the codec wrote a "?".
void CPdfDocument::TextCell(std::string_view text, const Rect& box, int flags) {
  if (IsAscii(text)) {
    TextCell1252(text, box, flags);
    return;
  }
  cell_1252_.resize(text.size());  // one byte per character, never more than the UTF-8 bytes
  cell_1252_.resize(plat::ToCp1252Into(text, cell_1252_.data(), cell_1252_.size()));
  const std::string_view drawn = TextCell1252(cell_1252_, box, flags);
  if (drawn.find('?') != std::string_view::npos) {
    const std::string_view shown = text.substr(0, plat::CutCharsLength(text, drawn.size()));
    if (LacksLetters(shown, drawn)) AddLacking(shown, lacking_);
  }
}

// Returns the start of the text that is drawn.
std::string_view CPdfDocument::TextCell1252(std::string_view bytes, const Rect& box, int flags) {
  const int room = box.right - box.left;
  int width = TextWidth1252(bytes);
  if (width > room) {
    bytes = Cut1252(bytes, room);
    width = TextWidth1252(bytes);
  }
  const int baseline = height_ - box.top - size_;
  TextLine1252(bytes, {box.left, baseline, box.right, baseline}, flags, width);
  return bytes;
}

// Broken in 1252 and drawn from it; the letters the text lacks are noted for
// the whole text.
void CPdfDocument::WrappedCells(std::string_view text, const Rect& box, int flags) {
  std::string converted;
  std::vector<std::string> lines;
  WrapText1252(Drawn1252(text, converted), box.right - box.left, lines, true);
  const int step = size_ + size_ * 200 / 1000;
  Rect line = box;
  for (const std::string& bytes : lines) {
    TextCell1252(bytes, line, flags);
    line.top += step;
  }
}

int CPdfDocument::TextBlock(std::string_view text, Rect& box, int flags) {
  std::string converted;
  const std::string_view bytes = flags & kCalcRect ? Bytes1252(text, converted) : Drawn1252(text, converted);
  const int old_top = box.top;
  box.top = height_ - box.bottom;
  box.bottom = height_ - old_top;
  const int baseline = height_ - old_top - size_;
  if (flags & kSingleLine) {
    if (flags & kCalcRect) {
      box.right = box.left + TextWidth1252(bytes);
    } else {
      TextLine1252(bytes, {box.left, baseline, box.right, baseline}, flags);
    }
    return size_;
  }
  std::vector<std::string> lines;
  WrapText1252(bytes, box.right - box.left, lines, (flags & kWordBreak) != 0);
  const int step = size_ + size_ * 200 / 1000;
  if (flags & kCalcRect) {
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, TextWidth1252(line));
    box.right = box.left + widest;
  } else {
    int y = baseline;
    for (const auto& line : lines) {
      TextLine1252(line, {box.left, y, box.right, y}, flags);
      y -= step;
    }
  }
  return static_cast<int>(lines.size()) * step;
}

int CPdfDocument::WrapText(std::string_view text, int width, std::vector<std::string>& lines, bool wrap) const {
  std::vector<std::string> lines1252;
  WrapText1252(plat::ToCp1252(text), width, lines1252, wrap);
  lines.clear();
  for (const auto& line : lines1252) lines.push_back(plat::FromCp1252(line));
  return static_cast<int>(lines.size());
}

// Words end at blanks, line feeds and the end of the text; a word that would
// make the line (with one blank) wider than width starts a new line. Carriage
// returns are dropped, so CR LF texts break like LF texts. The widths of line
// and word are kept in thousandths of the size as they grow, so the test costs
// the same for every word however long the line.
void CPdfDocument::WrapText1252(std::string_view text, int width, std::vector<std::string>& lines,
                                bool wrap) const {
  lines.clear();
  std::string line;
  std::string word;
  std::int64_t line_units = 0, word_units = 0;
  const std::uint16_t* widths = pdf::CharWidths(font_);
  const std::int64_t blank = widths[' '];
  auto overflows = [&] { return wrap && (line_units + word_units + blank) * size_ / 1000 > width; };
  auto append_word = [&] {
    if (!line.empty()) {
      line += ' ';
      line_units += blank;
    }
    line += word;
    line_units += word_units;
  };
  auto end_word = [&] {
    if (overflows()) {
      lines.push_back(std::move(line));
      line = std::move(word);
      line_units = word_units;
    } else {
      append_word();
    }
    word.clear();
    word_units = 0;
  };
  for (char c : text) {
    if (c == ' ') {
      end_word();
    } else if (c == '\n') {
      if (overflows()) {
        lines.push_back(std::move(line));
        lines.push_back(std::move(word));
      } else {
        append_word();
        lines.push_back(std::move(line));
      }
      line.clear();
      word.clear();
      line_units = word_units = 0;
    } else if (c != '\r') {
      word += c;
      word_units += widths[static_cast<unsigned char>(c)];
    }
  }
  end_word();
  if (!line.empty()) lines.push_back(std::move(line));
}

int CPdfDocument::AddImage(const std::string& path) {
  pictures_.push_back(path);
  return static_cast<int>(pictures_.size());
}

void CPdfDocument::DrawImage(int x, int y, int w, int h, int k) {
  pdf::OperatorWriter(content_)
      .Put("q\r\n").Int(w).Put(" 0 0 ").Int(h).Put(' ').Int(x).Put(' ').Int(std::max(PageY(y) - h, 0))
      .Put(" cm\r\n/Im").Int(k).Put(" Do\r\nQ\r\n");
}

Rect CPdfDocument::MmToPoints(const Rect& mm) {
  auto points = [](int v) { return static_cast<int>(v * 10 * 0.2834); };
  return {points(mm.left), points(mm.top), points(mm.right), points(mm.bottom)};
}

// The page is encoded at once, so that it is neither copied now nor encoded
// when the file is built, into room that grows by halves and is kept from one
// document to the next, so that it is seldom cleared.
int CPdfDocument::EndPage() {
  if (!content_.empty()) {
    const std::size_t used = page_ends_.empty() ? 0 : page_ends_.back();
    const std::size_t room = used + pdf::Ascii85Room(content_.size());
    if (pages_.size() < room) pages_.resize(std::max(room, pages_.size() + pages_.size() / 2));
    const char* const end = pdf::PutAscii85(pages_.data() + used, content_);
    page_ends_.push_back(static_cast<std::size_t>(end - pages_.data()));
    content_.clear();
  }
  return 1;
}

std::string_view CPdfDocument::Page(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : page_ends_[i - 1];
  return std::string_view(pages_).substr(begin, page_ends_[i] - begin);
}
