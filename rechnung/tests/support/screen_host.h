// Views in a host window for their pictures: a plain window shown at a fixed
// size, the view created in it at that size and closed again, and pictures
// saved as PNG files into a folder below the build folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"
#include "platform/ui/window.h"

namespace testenv {

// Saves the window's picture as the file in the folder, made when missing.
inline bool SavePicture(const plat::ui::Window& window, const std::string& folder, const std::string& file) {
  std::filesystem::create_directories(folder);
  return plat::ui::Snapshot(window).SavePng(folder + "/" + file);
}

class ScreenHost : public plat::ui::CustomWindow {
 public:
  explicit ScreenHost(const plat::ui::Rect& area = {0, 0, 1000, 620}) : area_(area) {
    Move(area_);
    Show(true);
  }

  // Creates the view from its dialog template and menu in the host, at the
  // host's size and activated as the child frame does, with its events
  // handled; null when it could not be created.
  template <class View>
  View* Open(View* view, int dialog, int menu) {
    if (view->CreateView(dialog, menu, *this) != 1) return nullptr;
    view->Move(area_);
    view->OnViewActivated();
    plat::ui::ProcessPendingEvents();
    return view;
  }

  template <class View>
  static void Close(View* view) {
    view->CloseView();
    plat::ui::ProcessPendingEvents();
  }

 private:
  plat::ui::Rect area_;
};

}  // namespace testenv
