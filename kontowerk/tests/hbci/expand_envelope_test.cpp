// Template expansion and the PIN/TAN envelope, with what it writes to the protocol.
#include <gtest/gtest.h>

#include <filesystem>

#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/template_expand.h"
#include "hbci/variable_store.h"
#include "hbci_test_support.h"

using HbciExpand = InTempDir;

// Variables are treated by kind: text has its separators escaped with "?", binary data is copied
// behind its length, and the time stamp keeps its colons because they separate parts of the field.
TEST_F(HbciExpand, EscapesTextKeepsTimestampAndMarksBinary) {
  CHbciVariableStore store;
  store.Get("verwendung1").SetText("A+B:C'D@E?F");
  store.Get("zeitstempel").SetText("1:20260301:101500");
  store.Get("name").SetText("Müller");
  // The binary value contains a quote and a plus on purpose; both must come out without an escape.
  store.Get("dtaus").SetBinary(std::string("x'+", 3));
  store.Get("leer").SetBinary("");
  MemFile out;
  ASSERT_EQ(ExpandTemplate("V:<verwendung1>+<zeitstempel>+<name>+<dtaus>+<leer>'tail<", store, out), 1);
  // An empty binary value writes nothing, not even "@0@", and the unfinished "<" at the end of the
  // template is dropped. The ü becomes the single byte FC of Windows-1252.
  EXPECT_EQ(out.Bytes(), "V:A?+B?:C?'D?@E??F+1:20260301:101500+M\xFCller+@3@x'++'tail");
}

TEST_F(HbciExpand, CharacterOutside1252BecomesAnEscapedQuestionMark) {
  CHbciVariableStore store;
  store.Get("name").SetText("Kovač");
  store.Get("betrag").SetText("1,5");
  MemFile out;
  ASSERT_EQ(ExpandTemplate("<name>++<betrag>:EUR'", store, out), 1);
  // The replacement "?" is itself the escape character, so it has to be doubled.
  EXPECT_EQ(out.Bytes(), "Kova??++1,5:EUR'");
}

TEST_F(HbciExpand, MissingVariableIsReportedAndFails) {
  CHbciVariableStore store;
  MemFile out;
  EXPECT_EQ(ExpandTemplate("HKEND:3:1+<dialogid>'", store, out), 0);
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], "Variable nicht gefunden:\ndialogid");
}

using HbciEnvelope = InTempDir;

TEST_F(HbciEnvelope, LengthFieldsCountTheBytesSentAndLogged) {
  CHbciVariableStore store;
  store.Get("dialogid").SetText("0");
  store.Get("nachrichtnr").SetInt(1);
  store.Get("segmentnr").SetInt(3);
  store.Get("kundensystemid").SetText("0");
  store.Get("bankleitzahl").SetText("12345678");
  store.Get("benutzerkennung").SetText("max+muster");
  MemFile inner(std::string("ABC:2:1+x'"));
  MemFile out;
  ASSERT_EQ(WrapMessage(inner, store, out), 1);
  // 151 is the length of the whole message, header included, and @10@ that of the inner part
  // alone.
  const std::string expected = std::string("HNHBK:1:3+000000000151+220+0+1'") +
                               "HNVSK:998:2+998+1+1::0+1+2:2:13:@8@" + std::string(8, '\0') +
                               ":5:1+280:12345678:max?+muster:V:0:0+0'" + "HNVSD:999:1+@10@ABC:2:1+x''" +
                               "HNHBS:3:1+1'";
  EXPECT_EQ(out.Bytes(), expected);
  EXPECT_EQ(out.Length(), 151u);
  // The protocol shows the message without its envelope and with a length to match: 31 bytes of
  // header, 10 inner and 12 of trailer make 53. The added line breaks are not counted.
  EXPECT_EQ(ReadLog(),
            "\r\n\r\nNACHRICHT AN BANK\r\n--------------------\r\n\r\n"
            "HNHBK:1:3+000000000053+220+0+1'\r\nABC:2:1+x'\r\nHNHBS:3:1+1'\r\n");
  EXPECT_EQ(std::filesystem::status(dir_ / "protokoll.txt").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(HbciEnvelope, OwnMessageUnwrapsToItsInnerPart) {
  CHbciVariableStore store;
  store.Get("dialogid").SetText("0");
  // The three binary bytes are all separators, so unwrapping has to go by the lengths and not
  // search for the next quote.
  MemFile inner(std::string("ABC:2:1+@3@'+:'"));
  MemFile wrapped;
  ASSERT_EQ(WrapMessage(inner, store, wrapped), 1);
  MemFile back;
  ASSERT_EQ(UnwrapAnswer(wrapped, back, store), 1);
  EXPECT_EQ(back.Bytes(), inner.Bytes());
}
