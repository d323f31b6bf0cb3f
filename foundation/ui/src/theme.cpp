// The theme properties with the values they have before start-up sets them. The
// texts are constinit: a library's application object sets them while the library
// loads, possibly before this file's dynamic initialisers would have run.
#include "ui/theme.h"

plat::ui::Color g_clrDlgBk = 0xFFFFFF;
plat::ui::Color g_clrDlgHeadBk = 0xA44000;
plat::ui::Color g_clrDlgHeadText = 0xFFFFFF;
plat::ui::Color g_clrDlgButtonText = 0x000000;
plat::ui::Color g_clrPageBk = 0xC0C0C0;
plat::ui::Color g_clrPageHeadBk = 0xA44000;
plat::ui::Color g_clrPageHeadText = 0xFFFFFF;
plat::ui::Color g_clrPageButtonText = 0x000000;
plat::ui::Color g_clrSheetBk = 0xE6D9D3;
plat::ui::Color g_clrTabBk = 0xC0C0C0;
constinit std::string g_strDlgPicture;
constinit std::string g_strPagePicture;
constinit std::string g_strSheetPicture;
int g_idbChecked = 0;
int g_idcHandCursor = 0;

namespace ui {
namespace {

const plat::ui::Module* g_module = nullptr;

}  // namespace

void SetResourceModule(const plat::ui::Module* module) { g_module = module; }

const plat::ui::Module& ResourceModule() {
  static const plat::ui::Module empty("");
  return g_module ? *g_module : empty;
}

}  // namespace ui

namespace ui {

void ShowHandCursor(plat::ui::Window& window, int cursor_id) {
  const int id = cursor_id ? cursor_id : g_idcHandCursor;
  if (id && ResourceModule().FindCursor(id)) window.SetCursorResource(ResourceModule(), id);
  else window.SetCursor(plat::ui::CursorShape::kPointingHand);
}

}  // namespace ui
