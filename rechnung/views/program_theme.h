// The program's theme: the colours and the background picture of its dialogs,
// property pages and sheets and of its module views. Start-up applies it once,
// before the first window; test programs apply the same, so that the pictures
// they write show what users see.
#pragma once

#include <string>

// Sets every colour of the theme and the background picture (a file path).
void ApplyProgramTheme(const std::string& picture);
