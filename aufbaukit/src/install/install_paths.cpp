// Folders of the installation and the path helpers of the installation steps.
#include "install/install_paths.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "install/setup_texts.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "setup/setup_info.h"

namespace fs = std::filesystem;

namespace {

// An unset and an empty HOME both give "/tmp", so "/.local/opt" is not appended to nothing and
// looked for at the root.
std::string Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/tmp";
}

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// A name no other run or call uses: a random part and a counter.
std::string UniqueProbeName() {
  // The seed is drawn once per process and the counter rises with each call, so calls from several
  // threads get different names too.
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  char name[48];
  std::snprintf(name, sizeof name, "vltest-%08x-%u.dat", seed, counter.fetch_add(1));
  return name;
}

}  // namespace

InstallMode CurrentInstallMode() { return plat::IsSuperUser() ? InstallMode::kSystem : InstallMode::kUser; }

namespace {
// One value for the whole process, read anew at each call: TargetFolder and WindowsFolder give
// other paths after a change. It has to be set before the first installation step and stay the
// same until the last.
std::atomic<InstallMode> g_target{InstallMode::kUser};
}  // namespace

void SetInstallTarget(InstallMode mode) { g_target = mode; }
InstallMode InstallTarget() { return g_target; }

std::string TargetFolder(plat::SpecialFolder which) {
  if (g_target == InstallMode::kUser) return plat::GetSpecialFolder(which);
  switch (which) {
    // Callers must not build a path on this empty result: DesktopLinkPath would give a file at the
    // root. RegisterProduct therefore leaves the desktop link out for a machine installation.
    case plat::SpecialFolder::Desktop: return {};
    case plat::SpecialFolder::ApplicationsMenu: return "/usr/local/share/applications";
    case plat::SpecialFolder::Autostart: return "/etc/xdg/autostart";
    case plat::SpecialFolder::Config: return "/etc/xdg";
    case plat::SpecialFolder::Data: return "/usr/local/share";
    case plat::SpecialFolder::Documents: return {};
  }
  return {};
}

std::string ProgramFilesFolder(InstallMode mode) { return mode == InstallMode::kSystem ? "/opt" : Home() + "/.local/opt"; }

std::string FallbackProgramFolder() { return Home() + "/" + setup_text::kVeltrano; }

std::string WindowsFolder() {
  return TargetFolder(plat::SpecialFolder::Data) + "/" + setup_text::kVeltrano;
}

// A "\" takes precedence even when a "/" follows it: "C:\a/b.txt" gives "a/b.txt", while
// "/a/b.txt" gives "b.txt".
std::string FileNamePart(const std::string& path) {
  std::size_t cut = path.rfind('\\');
  if (cut == std::string::npos) cut = path.rfind('/');
  if (cut == std::string::npos || cut + 1 == path.size()) return path;
  return path.substr(cut + 1);
}

std::string ToLinuxPath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string ResolveTargetFolder(const CSetupInfo& info, const std::string& folder, int ziel, const std::string& name) {
  const std::string base = WithSlash(folder);
  // With folder "/opt/App", ziel 2 and a subfolder "Bilder" the file "x.png" goes to
  // "/opt/App/Bilder/x.png". An empty subfolder name only leaves a double "/", which Linux reads
  // as one.
  if (ziel >= 0 && ziel < CSetupInfo::kSubfolders) return base + info.Unterverzeichnis[ziel] + "/" + name;
  if (ziel == CSetupDatei::kWindowsFolder) return WithSlash(WindowsFolder()) + name;
  if (ziel == CSetupDatei::kSystemFolder) return base + "lib/" + name;
  return base + name;
}

int CreateFolderPath(const std::string& path) {
  const std::string linux_path = ToLinuxPath(path);
  if (linux_path.empty()) return 0;
  // The folder is looked up again after the creation, so the 1 rests on what is there and not only
  // on the call's result.
  return plat::CreatePath(linux_path) && plat::DirectoryExists(linux_path) ? 1 : 0;
}

// The search upwards does not follow links, so a dangling link counts as existing and then fails
// the folder test, instead of being judged by the folder above it.
int IsFolderWritable(const std::string& folder) {
  fs::path probe_dir = ToLinuxPath(folder);
  std::error_code ec;
  // A folder still to be made is judged by the nearest existing one above it.
  while (!fs::exists(fs::symlink_status(probe_dir, ec)) && probe_dir.has_parent_path() &&
         probe_dir.parent_path() != probe_dir)
    probe_dir = probe_dir.parent_path();
  if (!fs::is_directory(probe_dir, ec)) return 0;
  const std::string probe = (probe_dir / UniqueProbeName()).string();
  // "x" makes the opening fail when the name is already taken, so an existing file is not
  // overwritten by the probe.
  std::FILE* f = std::fopen(probe.c_str(), "wx");
  if (!f) return 0;
  const bool written = std::fputs("test", f) >= 0;
  // Closing and removing happen even after a failed write, so no probe is left open. The text is
  // buffered, so a full disk may show only here.
  const bool closed = std::fclose(f) == 0;
  const bool removed = plat::RemoveFile(probe);
  return written && closed && removed ? 1 : 0;
}
