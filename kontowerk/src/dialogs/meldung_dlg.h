// The library's message dialog: a rich text with an OK button and a button that
// opens the bank dialog's protocol "protokoll.txt".
#pragma once

#include <string>

#include "ui/bg_dialog.h"

class CMeldungDlg : public CBgDlg {
 public:
  explicit CMeldungDlg(plat::ui::Window* parent);

  std::string Text;  // rich-text markup

  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;
};

// Shows the text in the message dialog modally (owner: none unless given).
void ShowMeldung(const std::string& text, plat::ui::Window* owner = nullptr);
// The same with a string of the library's table (an empty text when missing).
void ShowMeldungId(int id, plat::ui::Window* owner = nullptr);
