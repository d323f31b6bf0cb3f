// The HTTPS client: Base64 lines and host and path from the server address.
#include <gtest/gtest.h>

#include "hbci/base64.h"
#include "hbci/http_client.h"
#include "hbci/mem_file.h"
#include "hbci_test_support.h"

// Checks the two parts of the HTTPS client that need no bank: Base64 in lines of 76 characters,
// with decoding back to the same bytes, and the splitting of a server address into host and path.
// A client must be opened before it accepts an address.
TEST(HbciBase64, LinesOf76AndRoundTrip) {
  std::string hundred(100, '\0');
  for (int i = 0; i < 100; ++i) hundred[static_cast<std::size_t>(i)] = static_cast<char>(i * 7);
  std::string encoded = EncodeBase64Lines(hundred);
  // 100 bytes make 34 groups of four, 136 characters, plus one line break of two.
  ASSERT_EQ(encoded.size(), 138u);
  EXPECT_EQ(encoded.substr(76, 2), "\r\n");
  EXPECT_EQ(encoded.find('\n', 78), std::string::npos);
  EXPECT_EQ(DecodeBase64(encoded), hundred);
  struct Case { const char* raw; const char* encoded; };
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"\xFF\xFE", "//4="}}) {
    EXPECT_EQ(EncodeBase64Lines(c.raw), c.encoded);
    EXPECT_EQ(DecodeBase64(c.encoded), c.raw);
  }
  // Characters outside the Base64 alphabet are skipped.
  EXPECT_EQ(DecodeBase64("<html>"), DecodeBase64("html"));
}

TEST(HbciHttpClient, HostAndPathFromTheAddress) {
  struct Case { const char* address; const char* host; const char* path; };
  const Case cases[] = {
      {"https://banking.example.de/cgi-bin/hbci", "banking.example.de", "cgi-bin/hbci"},
      {"http://banking.example.de/pintan", "banking.example.de", "pintan"},
      {"banking.example.de", "banking.example.de", ""},
      {"banking.example.de/", "banking.example.de", ""},
  };
  for (const Case& c : cases) {
    CHbciHttpClient client;
    ASSERT_TRUE(client.Open());
    EXPECT_TRUE(client.Connect(c.address)) << c.address;
    EXPECT_EQ(client.host(), c.host);
    EXPECT_EQ(client.path(), c.path);
  }
  CHbciHttpClient closed;
  EXPECT_FALSE(closed.Connect("banking.example.de"));
  MemFile request, answer;
  EXPECT_FALSE(closed.Exchange(request, answer));
}
