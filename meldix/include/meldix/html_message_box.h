// The one export of libmeldix.so, as callers bind it by name at run time.
#pragma once

#include <cstdint>

// Shows the rich-text message box: markup text, message-box flags (the values of
// platform/msgbox_flags.h), background colour as COLORREF, background picture
// path (empty or nullptr: none). Returns the pressed button: 1 OK, 2 Cancel,
// 6 Yes, 7 No; 2 for Escape or the close box.
using MeldixHtmlMessageBoxFunction = int(const char* text, unsigned flags, std::uint32_t background,
                                         const char* picture);

inline constexpr const char* kMeldixLibraryName = "libmeldix.so";
inline constexpr const char* kMeldixExportName = "Meldix_HtmlMessageBox";
