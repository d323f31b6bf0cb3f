// RegisterProduct and CreateAutostartLink on the freedesktop conventions.
#include "install/register_product.h"

#include "install/desktop_entry.h"
#include "install/file_type.h"
#include "install/install_files.h"
#include "install/install_paths.h"
#include "install/setup_texts.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "setup/setup_info.h"

namespace {

// Only text is lowered, so tail must be given in lower case: "LOGO.PNG" matches ".png", but
// nothing ending in capitals would match ".PNG".
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

// file_prefix stays empty, so this launcher starts the program without a file; the file-type entry
// is the one that passes one.
DesktopEntry LauncherOf(const CSetupInfo& info) {
  DesktopEntry entry;
  entry.name = info.GetName();
  entry.program = MainProgramPath(info);
  entry.path = InstallFolderOf(info);
  entry.icon = ProductIconPath(info);
  return entry;
}

// Shared by the menu, desktop and session-start entries, which differ only in path and mode. The
// folder is made first, since the text is written beside the target before it is renamed.
bool WriteLauncher(const CSetupInfo& info, const std::string& path, bool executable) {
  const std::string folder = path.substr(0, path.rfind('/'));
  return CreateFolderPath(folder) && WriteFileReplacing(path, DesktopEntryText(LauncherOf(info)), executable);
}

void WriteProfileValues(const CSetupInfo& info) {
  plat::RegKey key;
  if (!key.Create(plat::RegHive::CurrentUser, ProfileKeyPath(info))) return;
  key.WriteInt("Update", 1);
  // The folder is stored as the package description spells it, without the change of separators
  // that InstallFolderOf makes.
  key.WriteString("Path", info.Installationsverzeichnis);
}

void WriteUninstallEntry(const CSetupInfo& info) {
  plat::RegKey key;
  if (!key.Create(plat::RegHive::LocalMachine, UninstallKeyPath(info))) return;
  key.WriteString("DisplayName", info.GetName());
  // The name handed to the uninstaller is the same one that ends the entry's key in
  // UninstallKeyPath.
  key.WriteString("UninstallString", UninstallerPath() + " /uninstall:\"" + info.GetName() + "\"");
}

}  // namespace

std::string ProfileKeyPath(const CSetupInfo& info) {
  return std::string("Software\\") + setup_text::kVeltrano + "\\" + info.GetName() + "\\" + info.GetName();
}

std::string UninstallKeyPath(const CSetupInfo& info) {
  return "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + info.GetName();
}

// InstallFolderOf ends in "/", so the name follows directly: entry 0 "C:\build\app" with the
// folder "/opt/App" gives "/opt/App/app".
std::string MainProgramPath(const CSetupInfo& info) { return InstallFolderOf(info) + FileNamePart(info.Datei[0].Pfad); }

// Goes through the entries in order and takes the first whose target exists on disk, so the result
// is empty before the files are copied. Only the entry's own name is tested; pictures inside a
// folder entry are not found.
std::string ProductIconPath(const CSetupInfo& info) {
  for (const CSetupDatei& d : info.Datei) {
    const std::string name = FileNamePart(d.Pfad);
    if (d.Pfad.empty() || !(EndsWithNoCase(name, ".png") || EndsWithNoCase(name, ".svg"))) continue;
    const std::string path = ResolveTargetFolder(info, InstallFolderOf(info), d.Ziel, name);
    if (plat::FileExists(path)) return path;
  }
  return {};
}

std::string MenuEntryPath(const CSetupInfo& info) {
  return TargetFolder(plat::SpecialFolder::ApplicationsMenu) + "/" + setup_text::kVeltrano + "/" +
         DesktopFileStem(info.GetName()) + ".desktop";
}

std::string DesktopLinkPath(const CSetupInfo& info) {
  return TargetFolder(plat::SpecialFolder::Desktop) + "/" + DesktopFileStem(info.GetName()) + ".desktop";
}

std::string AutostartLinkPath(const CSetupInfo& info) {
  return TargetFolder(plat::SpecialFolder::Autostart) + "/" + DesktopFileStem(info.GetName()) + ".desktop";
}

// Runs after InstallFiles, as the icon and the uninstaller are looked for on disk. The result
// depends on the menu entry and the desktop link alone; failures of the keys or the file type do
// not change it.
int RegisterProduct(const CSetupInfo& info) {
  WriteProfileValues(info);
  // Kept in a variable so that a failed menu entry does not keep the desktop link from being
  // tried.
  const bool menu = WriteLauncher(info, MenuEntryPath(info), false);
  // A machine installation has no desktop of its own to put a link on.
  const bool desktop = InstallTarget() == InstallMode::kSystem || WriteLauncher(info, DesktopLinkPath(info), true);
  // The uninstaller is a program of its own that the package may not bring:
  // an entry that would start nothing is not written.
  if (plat::FileExists(UninstallerPath())) WriteUninstallEntry(info);
  if (info.DateiendungRegistrieren) RegisterFileType(info, MainProgramPath(info));
  return menu && desktop ? 1 : 0;
}

int CreateAutostartLink(const CSetupInfo& info) { return WriteLauncher(info, AutostartLinkPath(info), false) ? 1 : 0; }
