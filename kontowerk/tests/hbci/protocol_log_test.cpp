// The protocol file: readable bytes, one segment a line, PIN and TAN masked.
#include <gtest/gtest.h>

#include "hbci/mem_file.h"
#include "hbci/protocol_log.h"
#include "hbci_test_support.h"

using HbciProtocol = InTempDir;

// The PIN mask has one letter per character of the PIN itself, so ab?+c?'d, eight bytes on the
// wire, becomes six P. The TAN mask is six T for both the 3-digit and the 8-digit TAN. Digits
// equal to the PIN outside HNSHA stay readable, as in HKIDN, and so does the trailer when no PIN
// is given. A quote inside binary data still ends a log line.
TEST_F(HbciProtocol, MasksPinAndTanOfTheSignatureTrailer) {
  struct Case { std::string message, pin, tan, logged; };
  const Case cases[] = {
      {"HKSAL:3:5+1:280:2'HNSHA:4:1+1++12345'", "12345", "",
       "HKSAL:3:5+1:280:2'\r\nHNSHA:4:1+1++PPPPP'\r\n"},
      {"HKIDN:3:2+280:12345+12345'HNSHA:5:1+1++12345'", "12345", "",
       "HKIDN:3:2+280:12345+12345'\r\nHNSHA:5:1+1++PPPPP'\r\n"},
      {"HNSHA:4:1+1++12345:987'", "12345", "987", "HNSHA:4:1+1++PPPPP:TTTTTT'\r\n"},
      {"HNSHA:4:1+1++ab?+c?'d:12345678'", "ab+c'd", "12345678", "HNSHA:4:1+1++PPPPPP:TTTTTT'\r\n"},
      {"HNSHA:4:1+1++p\xE4ss1'", "päss1", "", "HNSHA:4:1+1++PPPPP'\r\n"},
      {"HKUEB:3:4+@3@'+x+Text HNSHA:9'HNSHA:4:1+1++12345'", "12345", "",
       "HKUEB:3:4+@3@'\r\n+x+Text HNSHA:9'\r\nHNSHA:4:1+1++PPPPP'\r\n"},
      {"HNSHA:4:1+1++12345'", "", "", "HNSHA:4:1+1++12345'\r\n"},
      {"HIRMG:2:2+0010::ok\x01\x1F'", "12345", "", "HIRMG:2:2+0010::ok..'\r\n"},
  };
  for (const Case& c : cases) {
    // LogMessage appends, so the text of the previous case would otherwise turn up in ReadLog.
    std::filesystem::remove(dir_ / "protokoll.txt");
    LogMessage(MemFile(c.message), c.pin, c.tan);
    EXPECT_EQ(ReadLog(), c.logged) << c.message;
  }
}

TEST_F(HbciProtocol, LinesAppendWithCrLf) {
  LogLine("eins");
  // A bare line feed inside the text is widened to CR LF too.
  LogLine("zwei\ndrei");
  EXPECT_EQ(ReadLog(), "eins\r\nzwei\r\ndrei\r\n");
}

TEST_F(HbciProtocol, FileIsOwnerOnlyAndNoLinkIsFollowed) {
  const auto file = dir_ / "protokoll.txt";
  { std::ofstream(file) << "alt\r\n"; }
  // Starting from 0644 shows that logging narrows the mode of a file that already exists, while
  // its old content stays.
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  LogLine("neu");
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
  EXPECT_EQ(ReadLog(), "alt\r\nneu\r\n");

  std::filesystem::remove(file);
  const auto elsewhere = dir_ / "elsewhere.txt";
  { std::ofstream(elsewhere) << "fremd"; }
  std::filesystem::create_symlink(elsewhere, file);
  LogLine("geheim");
  // The target must still read "fremd", so the line was not written through the link.
  std::ifstream in(elsewhere);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "fremd");
}
