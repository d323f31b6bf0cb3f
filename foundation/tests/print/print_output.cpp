// Runs pdftoppm and pdftotext into a folder and reads what they wrote.
#include "print_output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/process.h"
#include "platform/ui/image.h"

namespace print_test {

namespace fs = std::filesystem;

// Runs the two poppler tools as child processes and picks up the files they leave in the caller's
// folder. A tool that cannot be started or exits with an error gives an empty result. The output
// stays in the folder, so each PDF needs a folder of its own: pages left by a longer one would be
// counted again.
std::vector<std::string> RenderPages(const std::string& pdf, const std::string& folder) {
  const std::string prefix = folder + "/seite";
  int code = -1;
  plat::ProcessOptions wait;
  // Without waiting, the exit code and the files would be read before the tool is done.
  wait.wait = true;
  std::vector<std::string> pages;
  if (!plat::StartProcess("pdftoppm", {"-r", "20", "-png", pdf, prefix}, wait, &code) || code != 0) return pages;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.path().filename().string().starts_with("seite-") && e.path().extension() == ".png") pages.push_back(e.path().string());
  // seite-1.png ... seite-9.png sort by name while there are fewer than ten pages.
  std::sort(pages.begin(), pages.end());
  return pages;
}

// The mask leaves out the top byte of a pixel; a picture that cannot be loaded counts as blank.
bool IsInked(const std::string& png) {
  plat::ui::Image image;
  if (!image.Load(png)) return false;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if ((image.PixelAt(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

std::string PageText(const std::string& pdf, int page, const std::string& folder) {
  const std::string out = folder + "/seite" + std::to_string(page) + ".txt";
  const std::string n = std::to_string(page);
  plat::ProcessOptions wait;
  wait.wait = true;
  int code = -1;
  if (!plat::StartProcess("pdftotext", {"-f", n, "-l", n, "-layout", pdf, out}, wait, &code) || code != 0) return {};
  std::ifstream in(out);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace print_test
