// HBCI return codes ("Rückmeldungen"): four digits of class, group and detail with
// the bank's text, and the message box that shows one to the user.
#pragma once

#include <string>
#include <string_view>

class CHbciReturnCode {
 public:
  int klass = 0;   // first digit: 0 success, 3 warning, 9 error
  int group = 0;   // second digit
  int detail = 0;  // last two digits
  std::string text;

  // 1 for a code of exactly four digits; else class 9 with a fixed text and 0.
  int Parse(std::string_view code, std::string_view message);
  // Shows the code and text in the standard message box.
  void Show() const;
};
