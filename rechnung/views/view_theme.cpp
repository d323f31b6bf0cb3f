// The view theme's values before start-up sets them.
#include "views/view_theme.h"

plat::ui::Color g_clrViewBk = 0xC0A090;
plat::ui::Color g_clrViewPanel = 0xF7DFD6;
plat::ui::Color g_clrViewHeadBk = 0x524841;
plat::ui::Color g_clrViewHeadText = 0xFFFFFF;
plat::ui::Color g_clrViewButtonFace = 0xA07850;
plat::ui::Color g_clrViewButtonText = 0xFFFFFF;
plat::ui::Color g_clrViewButtonTextDisabled = 0xC8A078;
std::string g_strViewPicture;
