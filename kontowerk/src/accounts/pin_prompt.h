// The seam through which an account asks the user for its PIN: the PIN dialog
// implements IPinPrompt and installs itself; without one no PIN can be asked for.
#pragma once

#include <string>

class IPinPrompt {
 public:
  virtual ~IPinPrompt() = default;
  // Shows the account's designation, bank, bank code and account number and asks
  // for the PIN. 1 with the entered PIN in pin on OK, 0 on cancel.
  virtual int AskPin(const std::string& name, const std::string& bank, const std::string& blz,
                     const std::string& kontonummer, std::string& pin) = 0;
};

// Installs the prompt for the whole library; nullptr removes it.
void SetPinPrompt(IPinPrompt* prompt);
IPinPrompt* GetPinPrompt();
