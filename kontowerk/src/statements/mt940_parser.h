// Reader of bank statements in the MT940 format (the booked transactions of a
// statement request): one entry per balance and per transaction, with the
// running balance after each transaction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "statements/mt940_entry.h"

class CMt940Parser {
 public:
  // Parses the bytes of a statement file into *entries (replacing its content)
  // and returns the number of entries. Lines end with CR LF, or with "@@" when
  // the first byte is "@"; a line feed alone ends a line as well. Nothing is reported: a field that cannot be read ends
  // the parse, a malformed transaction is dropped.
  int Parse(std::string_view data, std::vector<CMt940Entry>* entries);

  // Starts reading fields from the first byte of data (Parse does this itself).
  void Start(std::string_view data);
  // The next field, continuation lines joined without their line ends; false
  // when no byte was left.
  bool ReadField(std::string* field);
  // The next tagged field ":<tag>:<value>", skipping empty fields and the end
  // mark "-"; number is the value of the tag's leading digits (60F gives 60).
  // false at the end of the data or at a field without a tag.
  bool ReadTag(int* number, std::string* tag, std::string* value);

  // Field 25 "bank code/account": both set when the "/" is neither first nor
  // last, the account its digits without leading zeros (a currency suffix such as
  // "EUR" is dropped); otherwise both stay.
  static void ParseAccount(std::string_view value, std::string* bankCode, std::string* account);
  // Fields 60 and 62: mark, YYMMDD, currency, amount.
  static bool ParseBalance(std::string_view value, CMt940Entry* entry);
  // Field 61: value date, optional booking date MMDD, mark, amount (digits and
  // one comma), then the transaction type, which starts with "N", "S" or "F".
  // Sets the date, the credit flag and the amount.
  static bool ParseTransaction(std::string_view value, CMt940Entry* entry);
  // Field 86: a business code when the first three characters are digits (else
  // 0 and the whole value is text), then either free text or "?nn" subfields.
  static bool ParseDetails(std::string_view value, CMt940Entry* entry);
  // Takes the subfield "?nn..." at the head of *text: its number and its text;
  // *text moves on to the next "?". false when no subfield is left.
  static bool ParseSubfield(std::string_view* text, int* number, std::string* subfield);
  // "123,45" -> 12345 cents; "12," and "12" -> 1200, "5,5" -> 550. Characters
  // other than digits and the first "," are ignored. false when the amount does
  // not fit int32 cents.
  static bool ParseAmount(std::string_view text, std::int32_t* cents);

 private:
  bool NextByte(char* c);
  // Whether c, just read, is a line end; its second byte is consumed then.
  bool EndsLine(char c);
  // Whether c is the first byte of a line end.
  bool StartsLineEnd(char c) const;
  void ReadTagPrefix(std::string* collected);

  std::string_view data_;
  std::size_t pos_ = 0;
  char lineEnd1_ = '\r';
  char lineEnd2_ = '\n';
};
