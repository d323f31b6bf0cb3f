// The settings sheet's driver: loads the pages' values, runs the sheet, writes
// everything back on OK and brings the stored prices in line with a changed
// price mode.
#pragma once

#include <functional>
#include <string>

#include "settings/settings_values.h"

// How the driver reaches the user; the defaults show the sheet over the parent
// and the program's message box.
struct SettingsSheetPorts {
  // Shows the pages with the values; true when the sheet ended with OK (the
  // values then hold the pages' state).
  std::function<bool(SettingsSheetValues& values)> run_sheet;
  // A message box: the text with markup and its flags; the button pressed.
  std::function<int(const std::string& text, unsigned flags)> ask;
};
SettingsSheetPorts DefaultSettingsSheetPorts();

// true when the sheet ended with OK and the values were written.
bool RunSettingsSheet(const SettingsSheetPorts& ports);

// After a change of "Bruttopreise" away from old_mode: converts the articles
// when the user agrees to 271/272 (only asked when an article or document slot
// exists) and the default postage with the class-2 rate when the user agrees
// to 275. Documents are never converted.
void SwitchPriceMode(int old_mode, const SettingsSheetPorts& ports);
