// The eleven modules of the main window: each number with its dialog, menu,
// toolbar and title string, and the factory of its view. A module whose view
// is not built into the program has no factory and cannot be shown; each view
// registers itself with one line in module_views.cpp.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/color.h"

namespace plat::ui {
class Window;
}
class CScaleDlg;

inline constexpr int kModuleCount = 11;
inline constexpr int kModuleStartScreen = 4;

// Makes the view for the frame that hosts it; record_id >= 0 preselects a
// record (the customer of the address view).
using ViewFactory = std::function<std::unique_ptr<CScaleDlg>(plat::ui::Window& frame, int record_id)>;

struct ModuleInfo {
  int number;
  int dialog;
  int menu;
  int toolbar;
  int title_string;  // 2048 + number
};

// The module's ids; nullptr for a number outside 1 .. 11.
const ModuleInfo* FindModule(int number);
void RegisterModuleView(int number, ViewFactory factory);
// Whether the module's view is built into the program.
bool IsModuleAvailable(int number);
// The new view, or nullptr when the module has no view.
std::unique_ptr<CScaleDlg> MakeModuleView(int number, plat::ui::Window& frame, int record_id);
// Registers every view that is built (module_views.cpp).
void RegisterModuleViews();
// Makes the main window's command "&Einstellungen" open the settings sheet
// (module_views.cpp).
void RegisterSettingsSheetCommand();
