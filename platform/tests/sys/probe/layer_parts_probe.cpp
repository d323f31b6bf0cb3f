// Started by the layer-parts test in a process of its own: exits 0 when the
// platform layer started without the print and network libraries and loads
// each at its first use, else with the number of the first check that failed.
#include <fstream>
#include <iterator>
#include <string>

#include "platform/https.h"
#include "platform/ui/printing.h"

namespace {

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return text.find("/" + library) != std::string::npos;
}

}  // namespace

int main() {
  if (Mapped("libcurl.so")) return 1;
  if (Mapped("libQt6PrintSupport.so") || Mapped("libcups.so")) return 2;
  plat::HttpsSession session;
  // Connect only remembers the server: nothing goes over the network.
  if (!session.Open("probe") || !session.Connect("localhost", 9)) return 3;
  if (!Mapped("libcurl.so")) return 4;
  if (Mapped("libQt6PrintSupport.so")) return 5;
  plat::ui::PrinterNames();
  if (!Mapped("libQt6PrintSupport.so")) return 6;
  return 0;
}
