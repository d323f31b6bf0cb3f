// The theme of the module views: background, panel, heading and button colours
// and the background picture. Start-up sets them; views read them when they are
// skinned and painted, and most view constructors set their own panel colour.
#pragma once

#include <string>

#include "platform/ui/color.h"

extern plat::ui::Color g_clrViewBk;
extern plat::ui::Color g_clrViewPanel;
extern plat::ui::Color g_clrViewHeadBk;
extern plat::ui::Color g_clrViewHeadText;
extern plat::ui::Color g_clrViewButtonFace;
extern plat::ui::Color g_clrViewButtonText;
extern plat::ui::Color g_clrViewButtonTextDisabled;
extern std::string g_strViewPicture;
