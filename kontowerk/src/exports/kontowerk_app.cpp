// The application object and its one instance for the library's load.
#include "exports/kontowerk_app.h"

#include "core/message_sink.h"
#include "dialogs/kontowerk_message_sink.h"
#include "meldix/html_message_box.h"
#include "res/kontowerk_module.h"
#include "ui/desktop_message_box.h"
#include "ui/theme.h"

namespace {

CKontowerkMessageSink g_sink;
plat::DynamicLibrary g_meldix;

}  // namespace

bool BindMessageBoxLibrary(unsigned colour, const std::string& picture) {
  if (!g_hMeldixLib) {
    if (g_meldix.Open(kMeldixLibraryName)) g_hMeldixLib = &g_meldix;
  }
  g_clrMessageBoxBk = colour;
  g_strMessageBoxPicture = picture;
  return g_hMeldixLib != nullptr;
}

int CKontowerkApp::InitInstance() {
  ui::SetResourceModule(&KontowerkModule());
  SetMessageSink(&g_sink);
  g_idbChecked = 1003;
  g_idcHandCursor = 1001;
  g_strDlgPicture = "bg0.jpg";
  g_clrDlgHeadBk = 0x080CD6;
  g_clrDlgHeadText = 0xFFFFFF;
  BindMessageBoxLibrary(0xFFFFFF, "bg0.jpg");
  return 1;
}

void CKontowerkApp::ExitInstance() {
  if (g_hMeldixLib) {
    g_meldix.Close();
    g_hMeldixLib = nullptr;
  }
  SetMessageSink(nullptr);
}

// Made after the library's other globals of this file, destroyed before them.
CKontowerkApp theApp;
