// The state of the lock keys for the status bar's indicator panes: the
// keyboard LEDs the kernel shows under /sys/class/leds, else the X server's
// keyboard indicators (libX11 loaded when first needed).
#include <QGuiApplication>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/status_bar.h"

namespace plat::ui {
namespace {

std::function<unsigned()> g_source;

// Each LED is a folder such as "input3::capslock" with a "brightness" file.
bool ReadLeds(unsigned* state) {
  std::error_code ec;
  bool found = false;
  *state = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/leds", ec)) {
    const std::string name = entry.path().filename().string();
    const unsigned bit = name.ends_with("::capslock") ? kLockCaps : name.ends_with("::numlock") ? kLockNum
                         : name.ends_with("::scrolllock")                                ? kLockScroll : 0u;
    if (bit == 0) continue;
    std::ifstream in(entry.path() / "brightness");
    int value = 0;
    if (!(in >> value)) continue;
    found = true;
    if (value != 0) *state |= bit;
  }
  return found;
}

// The X server's indicators: bit 0 Caps, bit 1 Num, bit 2 Scroll Lock.
bool ReadX11(unsigned* state) {
  using OpenDisplay = void* (*)(const char*);
  using IndicatorState = int (*)(void*, unsigned, unsigned*);
  static void* display = nullptr;
  static IndicatorState query = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    auto open = lib ? reinterpret_cast<OpenDisplay>(dlsym(lib, "XOpenDisplay")) : nullptr;
    query = lib ? reinterpret_cast<IndicatorState>(dlsym(lib, "XkbGetIndicatorState")) : nullptr;
    display = open && query ? open(nullptr) : nullptr;
  }
  constexpr unsigned kUseCoreKeyboard = 0x0100;
  unsigned bits = 0;
  if (!display || query(display, kUseCoreKeyboard, &bits) != 0) return false;
  *state = (bits & 1u ? kLockCaps : 0u) | (bits & 2u ? kLockNum : 0u) | (bits & 4u ? kLockScroll : 0u);
  return true;
}

}  // namespace

unsigned LockKeyState() {
  if (g_source) return g_source();
  unsigned state = 0;
  if (ReadLeds(&state) || ReadX11(&state)) return state;
  return 0;
}

void SetLockKeySource(std::function<unsigned()> source) { g_source = std::move(source); }

}  // namespace plat::ui
