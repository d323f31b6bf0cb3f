// The application object of the program: start-up in its fixed order (the
// "/version" request, theme, message-box library, settings caches, main window
// on the start screen, data-version update, password prompt, VAT reminder),
// idle update of the hosted view and the address module's keyboard shortcuts.
#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ui_message_sink.h"
#include "platform/dynlib.h"
#include "platform/ui/app.h"

class CMainFrame;

class CRechnungApp : public plat::ui::CommandTarget {
 public:
  CRechnungApp();
  ~CRechnungApp() override;

  // True when the program is to run its event loop, false when it is to end at
  // once (the "/version" request, no main window, a cancelled password prompt).
  // The arguments exclude the program name.
  bool InitInstance(const std::vector<std::string>& args);
  // Updates the hosted view's controls (called whenever the event loop is idle).
  void OnIdle();
  // True when the address module's shortcut consumed the key press.
  bool PreTranslateMessage(const plat::ui::KeyPress& key);
  // Undoes what start-up installed; returns the exit code.
  int ExitInstance();

  CMainFrame* MainFrame() const { return main_.get(); }
  bool MeldixLoaded() const { return meldix_.IsOpen(); }
  // Where "/version" writes its file and prints its line (tests).
  void SetVersionOutput(std::string folder, std::ostream* out);

 private:
  void SetTheme();
  void PrimeSettings();

  std::unique_ptr<CMainFrame> main_;
  plat::DynamicLibrary meldix_;
  CUiMessageSink sink_;
  int translator_ = 0;
  std::string version_folder_;
  std::ostream* version_out_ = &std::cout;
};
