// Choosing the start screen's own logo (dialog 202) and the command around it,
// which stores the path and asks for a restart (the logo shows at the next start).
#pragma once

#include <string>

#include "ui/bg_dialog.h"

enum ScreenLogoId : int {
  IDD_SCREENLOGO = 202,
  IDC_SCREENLOGO_AUSWAHL = 1220,
  IDC_SCREENLOGO_PFAD = 1222,
  IDC_SCREENLOGO_STANDARD = 1224,
};

class CScreenLogoDlg : public CBgDlg {
 public:
  explicit CScreenLogoDlg(plat::ui::Window* parent);
  std::string m_strLogo;

  bool OnCommand(int id) override;

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;
};

// "&Bildschirmlogo...": true when the user chose to end the program for the change.
bool RunScreenLogoCommand(plat::ui::Window* parent);
