// Helpers of the PDF writer tests.
#include "pdf_test_util.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "output/pdf_picture.h"
#include "platform/file.h"

// The directory is worked out and created on the first call and kept for the rest of the run.
// Folders inside the name are not created.
std::string OutputPath(const std::string& name) {
  static const std::string dir = [] {
#ifdef TEST_OUTPUT_DIR
    const std::filesystem::path d = TEST_OUTPUT_DIR;
#else
    const auto d = std::filesystem::current_path() / "pdf_test_output";
#endif
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dir + "/" + name;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  plat::File file;
  // Truncating keeps the tail of a longer file from an earlier run out of the new one.
  file.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  file.Write(bytes.data(), bytes.size());
}

// A file that cannot be read gives the same empty string as an empty file.
std::string ReadFile(const std::string& path) { return ReadPictureFile(path).value_or(""); }

// Expects one byte per pixel in indices, row by row, with values 0 to 3, and exactly 12 bytes of
// palette. A negative transparent leaves out the block that names the transparent colour.
std::string MakeGif(int width, int height, const std::string& indices, const std::string& palette, int transparent) {
  std::string gif = "GIF89a";
  auto le16 = [&](int v) {
    gif += static_cast<char>(v & 0xFF);
    gif += static_cast<char>(v >> 8);
  };
  le16(width);
  le16(height);
  // 0x81 announces a global colour table of 2^(1+1) = 4 entries, which is why the palette has to
  // be 12 bytes long.
  gif += std::string("\x81\x00\x00", 3) + palette;
  if (transparent >= 0) gif += std::string("\x21\xF9\x04\x01\x00\x00", 6) + static_cast<char>(transparent) + '\0';
  gif += '\x2C';
  le16(0);
  le16(0);
  le16(width);
  le16(height);
  gif += std::string("\x00\x02", 2);
  // Every pixel follows a clear code, so the codes stay 3 bits wide.
  std::string data;
  unsigned bits = 0, count = 0;
  // Codes are packed from the lowest bit up, and full bytes are moved out at once. For the indices
  // 1, 0 the codes are 4, 1, 4, 0, 5: the first three make 0x10C, so 0C goes out and 1 stays; the
  // last two bring that to 0x51, which is flushed at the end.
  auto code = [&](unsigned c) {
    bits |= c << count;
    count += 3;
    while (count >= 8) {
      data += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  };
  for (char index : indices) {
    // With a minimum code size of 2, code 4 clears the table and code 5 ends the data.
    code(4);
    code(static_cast<unsigned char>(index));
  }
  code(5);
  if (count > 0) data += static_cast<char>(bits & 0xFF);
  // GIF stores the length of a data block in one byte, so a block holds at most 255 bytes; a block
  // of length 0 ends the list.
  for (std::size_t pos = 0; pos < data.size(); pos += 255) {
    const std::string block = data.substr(pos, 255);
    gif += static_cast<char>(block.size());
    gif += block;
  }
  return gif + std::string("\x00\x3B", 2);
}

std::string MakeTransparentGif() {
  // Entry 1 is red and entry 0 is the transparent one, so the left pixel is red and the right one
  // see-through.
  return MakeGif(2, 1, std::string("\x01\x00", 2), std::string("\0\0\0\xFF\0\0\0\0\0\0\0\0", 12), 0);
}

namespace {

void Be32(std::string& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>(v >> shift & 0xFF);
}

// The CRC-32 that PNG asks for, taken bit by bit in reflected order: it starts with all ones and
// is inverted at the end.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

void Chunk(std::string& png, const std::string& type, const std::string& data) {
  // The length counts the data alone, whereas the checksum also covers the type.
  Be32(png, static_cast<std::uint32_t>(data.size()));
  png += type + data;
  Be32(png, Crc32(type + data));
}

// A zlib stream of one stored block.
std::string Stored(const std::string& raw) {
  // Two bytes of zlib header, then the mark of a final, stored block. Its length field has 16
  // bits, so raw may hold at most 65535 bytes.
  std::string z = "\x78\x01\x01";
  const auto n = static_cast<std::uint16_t>(raw.size());
  // Length and its complement, both low byte first, unlike the checksum at the end.
  z += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), static_cast<char>(~n & 0xFF),
        static_cast<char>((~n >> 8) & 0xFF)};
  z += raw;
  // Adler-32: a sums the bytes starting from 1, b sums the values of a, and b goes into the upper
  // half. A single zero byte gives 00010001.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, b << 16 | a);
  return z;
}

}  // namespace

std::string MakePng(int width, int height, const std::string& rgba) {
  std::string png = "\x89PNG\r\n\x1A\n";
  std::string header;
  Be32(header, static_cast<std::uint32_t>(width));
  Be32(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  Chunk(png, "IHDR", header);
  std::string raw;
  const auto row = static_cast<std::size_t>(width) * 4;
  // Every PNG row starts with a filter byte; 0 means the row is stored unfiltered.
  for (int y = 0; y < height; ++y) raw += '\0' + rgba.substr(static_cast<std::size_t>(y) * row, row);
  Chunk(png, "IDAT", Stored(raw));
  Chunk(png, "IEND", "");
  return png;
}

// A genuine baseline JPEG of one flat colour: every block has DC difference 0
// and an immediate end of block, each coded with the one-bit Huffman code "0".
std::string MakeJpeg(int width, int height, int components, bool adobe, int frame_marker, int precision) {
  std::string b = "\xFF\xD8";
  auto be16 = [&](int v) {
    b += static_cast<char>(v >> 8);
    b += static_cast<char>(v & 0xFF);
  };
  // The length includes its own two bytes but not the marker, hence 67 for a table of 1 + 64
  // bytes.
  auto marker = [&](int m, int length) {
    b += '\xFF';
    b += static_cast<char>(m);
    be16(length);
  };
  if (adobe) b += std::string("\xFF\xEE\x00\x0E" "Adobe\x00\x64\x00\x00\x00\x00\x00", 16);
  marker(0xDB, 67);
  b += std::string(1, '\0') + std::string(64, '\x01');
  marker(0xC4, 2 + 2 * 18);
  // One code of length 1 that stands for symbol 0, once for the DC table (0x00) and once for the
  // AC table (0x10): 18 bytes each.
  for (char table : {'\x00', '\x10'}) b += table + std::string("\x01", 1) + std::string(15, '\0') + std::string(1, '\0');
  marker(frame_marker, 8 + 3 * components);
  b += static_cast<char>(precision);
  be16(height);
  be16(width);
  b += static_cast<char>(components);
  for (int c = 1; c <= components; ++c) b += std::string{static_cast<char>(c), '\x11', '\x00'};
  marker(0xDA, 6 + 2 * components);
  b += static_cast<char>(components);
  for (int c = 1; c <= components; ++c) b += std::string{static_cast<char>(c), '\x00'};
  b += std::string("\x00\x3F\x00", 3);
  // Two bits per 8 x 8 block and component. A grey 17 x 9 picture has 3 * 2 blocks and so 12 bits:
  // one zero byte, then 0x0F, whose upper four bits are codes and whose lower four are the padding
  // with ones that JPEG wants.
  const long bits = 2L * components * ((width + 7) / 8) * ((height + 7) / 8);
  b += std::string(static_cast<std::size_t>(bits / 8), '\0');
  if (bits % 8) b += static_cast<char>(0xFF >> (bits % 8));
  b += "\xFF\xD9";
  return b;
}

// Follows the file as a reader would, from the end to the table and from there to each object, and
// reports the first mismatch. The size is set only on success.
testing::AssertionResult XrefIsConsistent(const std::string& pdf, int* size) {
  const std::size_t sx = pdf.rfind("startxref\r\n");
  if (sx == std::string::npos) return testing::AssertionFailure() << "no startxref";
  const std::size_t xref = std::stoul(pdf.substr(sx + 11));
  if (pdf.compare(xref, 8, "xref\r\n0 ") != 0) return testing::AssertionFailure() << "startxref misses xref";
  const int n = std::stoi(pdf.substr(xref + 8));
  const std::size_t first = pdf.find("\r\n", xref + 8) + 2;
  if (pdf.compare(first, 20, "0000000000 65535 f\r\n") != 0) return testing::AssertionFailure() << "entry 0";
  for (int i = 1; i < n; ++i) {
    // Entries are exactly 20 bytes long, line end included, so entry i is found by multiplication.
    const std::string entry = pdf.substr(first + 20 * static_cast<std::size_t>(i), 20);
    if (entry.substr(10) != " 00000 n\r\n") return testing::AssertionFailure() << "entry " << i << ": " << entry;
    const std::string head = std::to_string(i) + " 0 obj\r\n";
    if (pdf.compare(std::stoul(entry.substr(0, 10)), head.size(), head) != 0) {
      return testing::AssertionFailure() << "entry " << i << " misses its object";
    }
  }
  // Compared directly behind the last entry, so a table with more or fewer entries than it
  // announces fails here.
  const std::string trailer = "trailer\r\n<< /Size " + std::to_string(n) + "\r\n/Root 1 0 R\r\n>>\r\nstartxref\r\n";
  if (pdf.compare(first + 20 * static_cast<std::size_t>(n), trailer.size(), trailer) != 0) {
    return testing::AssertionFailure() << "trailer";
  }
  if (!pdf.ends_with("\r\n%%EOF\r\n")) return testing::AssertionFailure() << "end marker";
  *size = n;
  return testing::AssertionSuccess();
}

testing::AssertionResult QpdfAccepts(const std::string& path) {
  const std::string log = path + ".qpdf.txt";
  // The quotes let names with blanks through, such as "jpeg twice.pdf". Only exit code 0 counts,
  // so qpdf's warnings fail the check as well, and its output becomes the failure text.
  int rc = std::system(("qpdf --check '" + path + "' > '" + log + "' 2>&1").c_str());
  if (rc == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << ReadFile(log);
}

std::string ExtractText(const std::string& path) {
  const std::string txt = path + ".txt";
  // A failed run gives an empty string, so the searches in the tests fail rather than find old
  // text.
  if (std::system(("pdftotext -enc UTF-8 '" + path + "' '" + txt + "' 2>/dev/null").c_str()) != 0) return "";
  return ReadFile(txt);
}

plat::ui::Image RenderFirstPage(const std::string& path, int dpi) {
  const std::string png = path + ".page";
  // With -singlefile pdftoppm adds just ".png" to the given name, without a page number. If it
  // fails, the image returned is a default one.
  const std::string command = "pdftoppm -png -singlefile -f 1 -l 1 -r " + std::to_string(dpi) + " '" + path + "' '" +
                              png + "' 2>/dev/null";
  plat::ui::Image page;
  if (std::system(command.c_str()) == 0) page.Load(png + ".png");
  return page;
}
