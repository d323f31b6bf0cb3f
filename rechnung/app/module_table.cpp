// The module table and the registered view factories.
#include "app/module_table.h"

#include <array>

#include "views/scale_dlg.h"

namespace {

// The ids and the registered factories are parallel arrays indexed by number - 1, so module 1 is
// at 0 and module 11 at 10. The rows must stay in ascending order, because the lookup never
// compares the number field.
constexpr std::array<ModuleInfo, kModuleCount> kModules{{
    {1, 133, 129, 129, 2049}, {2, 144, 130, 4, 2050},   {3, 150, 4, 131, 2051},    {4, 154, 128, 128, 2052},
    {5, 168, 133, 133, 2053}, {6, 175, 165, 165, 2054}, {7, 186, 166, 166, 2055},  {8, 187, 183, 183, 2056},
    {9, 195, 194, 128, 2057}, {10, 196, 195, 195, 2058}, {11, 199, 197, 197, 2059},
}};

// Built on first use, so a registration cannot come before the array exists.
std::array<ViewFactory, kModuleCount>& Factories() {
  static std::array<ViewFactory, kModuleCount> factories;
  return factories;
}

bool InRange(int number) { return number >= 1 && number <= kModuleCount; }

}  // namespace

const ModuleInfo* FindModule(int number) { return InRange(number) ? &kModules[number - 1] : nullptr; }

// A number out of range is dropped silently; a second registration replaces the first.
void RegisterModuleView(int number, ViewFactory factory) {
  if (InRange(number)) Factories()[static_cast<std::size_t>(number - 1)] = std::move(factory);
}

bool IsModuleAvailable(int number) { return InRange(number) && Factories()[static_cast<std::size_t>(number - 1)]; }

// The check comes first because calling an empty std::function throws.
std::unique_ptr<CScaleDlg> MakeModuleView(int number, plat::ui::Window& frame, int record_id) {
  if (!IsModuleAvailable(number)) return nullptr;
  return Factories()[static_cast<std::size_t>(number - 1)](frame, record_id);
}
