// The program's theme colours and pictures.
#include "views/program_theme.h"

#include "platform/ui/color.h"
#include "ui/theme.h"
#include "views/view_theme.h"

void ApplyProgramTheme(const std::string& picture) {
  g_clrDlgBk = 0xF0DCD2;
  g_clrDlgHeadBk = 0x524841;
  g_strDlgPicture = picture;
  g_clrPageBk = 0xF0DCD2;
  g_clrPageHeadBk = 0x524841;
  g_clrSheetBk = 0xF0DCD2;
  g_strSheetPicture = picture;
  g_clrViewBk = 0xC0A090;
  g_clrViewPanel = 0xF7DFD6;
  g_clrViewHeadBk = 0x524841;
  g_clrViewButtonFace = 0xA07850;
  g_clrViewButtonText = 0xFFFFFF;
  g_clrViewButtonTextDisabled = 0xC8A078;
  g_strViewPicture = picture;
  // A light selection with black text: the lists' red and green figures and the
  // row's text all keep a contrast of at least 3:1 on a selected row.
  plat::ui::SetSystemColor(plat::ui::SysColor::kHighlight, plat::ui::Rgb(204, 232, 255));
  plat::ui::SetSystemColor(plat::ui::SysColor::kHighlightText, plat::ui::Rgb(0, 0, 0));
}
