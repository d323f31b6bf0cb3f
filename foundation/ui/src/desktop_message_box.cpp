// Rich-text messages through the message-box library's export.
#include "ui/desktop_message_box.h"

#include "meldix/html_message_box.h"
#include "ui/theme.h"

// Shows rich-text messages through a function looked up in a library at each call, using the
// global colour and picture.
plat::DynamicLibrary* g_hMeldixLib = nullptr;
plat::ui::Color g_clrMessageBoxBk = 0xC0C0C0;
constinit std::string g_strMessageBoxPicture;

int HtmlMessageBox(const std::string& text, unsigned flags) {
  if (!g_hMeldixLib || !g_hMeldixLib->IsOpen()) return 0;
  auto* show = reinterpret_cast<MeldixHtmlMessageBoxFunction*>(g_hMeldixLib->Symbol(kMeldixExportName));
  // An open library without the export gives 2, which sets it apart from the 0 returned when no
  // library is open.
  if (!show) return 2;
  return show(text.c_str(), flags, g_clrMessageBoxBk, g_strMessageBoxPicture.c_str());
}

int HtmlMessageBoxId(int string_id, unsigned flags) {
  return HtmlMessageBox(ui::ResourceModule().LoadString(string_id), flags);
}
