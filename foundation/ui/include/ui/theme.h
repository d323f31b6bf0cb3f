// The theme of all windows of one deliverable: colours, background pictures and
// the resources the own controls use. The application sets them once at
// start-up; dialogs and controls read them when they paint.
#pragma once

#include <string>

#include "platform/ui/color.h"
#include "platform/ui/resources.h"
#include "platform/ui/window.h"

extern plat::ui::Color g_clrDlgBk;
extern plat::ui::Color g_clrDlgHeadBk;
extern plat::ui::Color g_clrDlgHeadText;
extern plat::ui::Color g_clrDlgButtonText;
extern plat::ui::Color g_clrPageBk;
extern plat::ui::Color g_clrPageHeadBk;
extern plat::ui::Color g_clrPageHeadText;
extern plat::ui::Color g_clrPageButtonText;
extern plat::ui::Color g_clrSheetBk;
extern plat::ui::Color g_clrTabBk;
extern std::string g_strDlgPicture;
extern std::string g_strPagePicture;
extern std::string g_strSheetPicture;
extern int g_idbChecked;     // bitmap of the check-box images
extern int g_idcHandCursor;  // cursor over links

namespace ui {

// The resources of the deliverable this copy of the foundation belongs to
// (an empty module until the application sets it).
void SetResourceModule(const plat::ui::Module* module);
const plat::ui::Module& ResourceModule();

// Shows the hand cursor over a link: the cursor resource (g_idcHandCursor when
// 0), or the platform's pointing hand while the resource is missing.
void ShowHandCursor(plat::ui::Window& window, int cursor_id = 0);

}  // namespace ui
