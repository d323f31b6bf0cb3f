// The suite's package description, entry by entry.
#include "suite/suite_package.h"

#include <algorithm>
#include <filesystem>

#include "platform/codec.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

// Builds the suite's CSetupInfo in code from the given source folders. SuitePackageDescription
// fills the head fields and passes each path to Add, which drops barred names, reports absent
// paths and gives the rest the next free slot. The order of the calls is therefore the order of
// the entries, and further pictures from the files folder, picked by IsArtwork, come last.
bool IsArtwork(const std::string& name) {
  const std::string lower = plat::ToLower(name);
  for (const char* ending : {".png", ".jpg", ".bmp", ".gif"})
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ending) == 0) return true;
  return false;
}

class Description {
 public:
  explicit Description(std::vector<std::string>* missing) : missing_(missing) {}

  // Barred names are turned away before the existence check, so they never count as missing. A
  // folder is one entry like a file, and an absent path uses no slot.
  void Add(const std::string& path, int ziel = CSetupDatei::kInstallFolder, int only_if_newer = 0) {
    std::error_code ec;
    const std::string name = fs::path(path).filename().string();
    // The user's data and bank parameters, and the logo that switches the
    // default letterhead's text block off, never travel in the package.
    if (name == "daten" || name == "finparam.dat" || name == "muster600.gif") return;
    if (!fs::exists(path, ec)) {
      if (missing_) missing_->push_back(path);
      return;
    }
    if (next_ >= CSetupInfo::kFiles) return;
    // The same index joins path, target and newer-only mark; the 1 lets the entry replace an
    // existing file.
    info.Datei[next_] = {path, ziel, 1};
    info.NurNeuere[next_] = only_if_newer;
    ++next_;
  }

  CSetupInfo info;

 private:
  std::vector<std::string>* missing_;
  std::size_t next_ = 0;
};

}  // namespace

CSetupInfo SuitePackageDescription(const SuiteSources& sources, std::vector<std::string>* missing) {
  Description d(missing);
  CSetupInfo& info = d.info;
  std::error_code ec;
  info.SetName(kSuiteProductName);
  info.Quellverzeichnis = sources.build_dir;
  info.Installationsverzeichnis = "C:\\Programme\\Veltrano\\Rechnung";
  info.Bild = sources.art_dir + "/setup_kopf.png";
  // The wizard's header picture travels beside the entries.
  if (!fs::is_regular_file(info.Bild, ec) && missing) missing->push_back(info.Bild);
  info.Unterverzeichnis[0] = "handbuch";
  info.Unterverzeichnis[1] = "daten";
  info.ZipName = "rechnung";
  const std::string bin = sources.bin_dir + "/";
  for (const char* file : {"rechnung", "libplatform.so", "libplatform_print.so", "libplatform_net.so", "libmeldix.so",
                           "libdruckwahl.so", "libkontowerk.so"})
    d.Add(bin + file);
  // The first picture entry is the icon of the desktop entries.
  d.Add(sources.art_dir + "/veltrano.png");
  const std::string files = sources.files_dir + "/";
  // Named one by one, these files are reported when absent; the folder scan below leaves both
  // pictures out so that they are not entered twice.
  d.Add(files + "bg0.jpg");
  d.Add(files + "musterlogo.gif");
  // 0 is the index of "handbuch" in Unterverzeichnis, set above.
  d.Add(files + "handbuch", 0);
  d.Add(files + "lizenz.txt");
  d.Add(files + "bankblz.dat", CSetupDatei::kInstallFolder, 1);
  d.Add(files + "finblz.dat", CSetupDatei::kInstallFolder, 1);
  d.Add(files + "finblz-copyright.txt");
  std::vector<std::string> art;
  for (const plat::DirEntry& e : plat::ListDir(sources.files_dir))
    if (!e.is_dir && e.name != "bg0.jpg" && e.name != "musterlogo.gif" && IsArtwork(e.name)) art.push_back(files + e.name);
  // Sorting makes the entry order independent of the order in which the folder is listed.
  std::sort(art.begin(), art.end());
  for (const std::string& a : art) d.Add(a);
  return info;
}
