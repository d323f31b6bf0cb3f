// The article picker dialog (template 148): the matching articles in a picture
// combo, OK, cancel and a new article on the spot.
#pragma once

#include <cstdint>
#include <string>

#include "ui/bg_dialog.h"

class CArtikelAuswahl;
class CImageCombo;

class CArtikelAuswahlDlg : public CBgDlg {
 public:
  CArtikelAuswahlDlg(CArtikelAuswahl& auswahl, plat::ui::Window* parent);

  // Resolves the article number typed in the editor: the record number of the
  // only match at once, of the one the user chose among several, or -1 (none
  // found: message 149; cancelled).
  static std::int32_t PickArtikel(const std::string& text, plat::ui::Window* parent);

  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillCombo();

  CArtikelAuswahl& auswahl_;
  CImageCombo* combo_ = nullptr;
};
