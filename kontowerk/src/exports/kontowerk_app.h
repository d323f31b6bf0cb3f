// The library's application object: made when the library is loaded, it sets the
// library's own theme and message sink and binds the message-box library; when
// the library is unloaded it lets them go again.
#pragma once

#include <string>

class CKontowerkApp {
 public:
  CKontowerkApp() { InitInstance(); }
  ~CKontowerkApp() { ExitInstance(); }
  CKontowerkApp(const CKontowerkApp&) = delete;
  CKontowerkApp& operator=(const CKontowerkApp&) = delete;

  int InitInstance();
  void ExitInstance();
};

// Loads the message-box library unless a handle is held, and keeps colour and
// picture for every later message box; true when the library is loaded.
bool BindMessageBoxLibrary(unsigned colour, const std::string& picture);
