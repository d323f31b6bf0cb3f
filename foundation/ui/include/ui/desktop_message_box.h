// The two entry points through which every rich-text message reaches the
// message-box library, and the values the application sets for them at start-up.
#pragma once

#include <string>

#include "platform/dynlib.h"
#include "platform/ui/color.h"

// The loaded message-box library (nullptr when loading failed); not owned.
extern plat::DynamicLibrary* g_hMeldixLib;
// The background colour (COLORREF) and picture path of every message box.
extern plat::ui::Color g_clrMessageBoxBk;
extern std::string g_strMessageBoxPicture;

// Shows the markup text with the message-box flags and returns the pressed
// button (1, 2, 6, 7). 0 without the library, 2 when it lacks the export; the
// export is looked up on every call.
int HtmlMessageBox(const std::string& text, unsigned flags);
// The same with the text of the program's string table (empty when missing).
int HtmlMessageBoxId(int string_id, unsigned flags);
