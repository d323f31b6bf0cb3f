// The copy step of the installation.
#include "install/install_files.h"

#include <cstdint>
#include <filesystem>

#include "core/message_sink.h"
#include "install/copy_rules.h"
#include "install/install_paths.h"
#include "install/register_product.h"
#include "install/setup_texts.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"
#include "setup/setup_info.h"

namespace {

void Tell(const char* pattern, const std::string& value) {
  ShowStandardMessage(FormatText(pattern, {value}), plat::kMbOk | plat::kMbIconError);
}

// Counts the files of the folder entries that the package holds.
int CountFolderFiles(const CSetupInfo& info, const std::string& package) {
  int count = 0;
  for (const CSetupDatei& d : info.Datei) {
    if (d.Pfad.empty()) continue;
    const std::string dir = package + FileNamePart(d.Pfad);
    if (plat::DirectoryExists(dir)) count += static_cast<int>(plat::ListDir(dir).size());
  }
  return count;
}

bool ForMachine() { return InstallTarget() == InstallMode::kSystem; }

// A machine installation's copy gets its mode from what it is, not from the
// unpacked package's modes: a program 0755, any other file 0644.
void SetMachineMode(const std::string& source, const std::string& target) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const bool program = (fs::status(source, ec).permissions() & fs::perms::owner_exec) != fs::perms::none;
  fs::permissions(target, program ? fs::perms(0755) : fs::perms(0644), fs::perm_options::replace, ec);
}

// A subfolder that no entry of the package copies into holds the users' own
// files (the data folder).
bool IsDataFolder(const CSetupInfo& info, const std::string& package, int sub) {
  for (const CSetupDatei& d : info.Datei) {
    const std::string source = package + FileNamePart(d.Pfad);
    if (!d.Pfad.empty() && d.Ziel == sub && (plat::FileExists(source) || plat::DirectoryExists(source))) return false;
  }
  return true;
}

void ShareDataFolders(const CSetupInfo& info, const std::string& package, const std::string& folder) {
  for (int sub = 0; sub < CSetupInfo::kSubfolders; ++sub) {
    const std::string& name = info.Unterverzeichnis[static_cast<std::size_t>(sub)];
    if (!name.empty() && IsDataFolder(info, package, sub)) plat::ShareFolderWithUsers(folder + name);
  }
}

// Makes the subfolders; a user's own data folder, when it is made, is open to
// that user alone (an existing one keeps its mode). A machine installation's
// data folder is shared afterwards.
bool CreateSubfolders(const CSetupInfo& info, const std::string& package, const std::string& folder) {
  for (int sub = 0; sub < CSetupInfo::kSubfolders; ++sub) {
    const std::string& name = info.Unterverzeichnis[static_cast<std::size_t>(sub)];
    if (name.empty()) continue;
    const bool made = !ForMachine() && IsDataFolder(info, package, sub)
                          ? plat::DirectoryExists(folder + name) || plat::CreatePath(ToLinuxPath(folder + name), 0700)
                          : CreateFolderPath(folder + name);
    if (!made) {
      Tell(setup_text::kFolderError, folder + name);
      return false;
    }
  }
  return true;
}

// Copies one file; the Windows and System folders are created on first use.
bool CopyOne(const CSetupInfo& info, int index, const std::string& source_shown, const std::string& source,
             const std::string& name, const std::string& folder) {
  const CSetupDatei& d = info.Datei[static_cast<std::size_t>(index)];
  const std::string target = ResolveTargetFolder(info, folder, d.Ziel, name);
  CreateFolderPath(std::filesystem::path(target).parent_path().string());
  if (CopyFileWithRules(source, target, !d.Ueberschreiben, info.NurNeuere[static_cast<std::size_t>(index)])) {
    if (ForMachine()) SetMachineMode(source, target);
    return true;
  }
  Tell(setup_text::kCopyError, source_shown);
  return false;
}

// The uninstaller goes into the Windows folder when there is one to take; a
// failure here does not stop the installation.
void CopyUninstaller(const std::string& package) {
  const std::string source = package + "vlui";
  const std::string folder = WindowsFolder();
  if (!plat::FileExists(source) || !IsFolderWritable(folder) || !CreateFolderPath(folder)) return;
  if (CopyFileWithRules(source, UninstallerPath(), 0, 0) && ForMachine()) SetMachineMode(source, UninstallerPath());
}

// A shared library: "name.so" or "name.so.1".
bool IsLibraryName(const std::string& name) {
  const std::size_t at = name.find(".so");
  return at != std::string::npos && at > 0 && (at + 3 == name.size() || name[at + 3] == '.');
}

// Whether an entry of the package installs a file of that name.
bool NamesFile(const CSetupInfo& info, const std::string& name) {
  for (const CSetupDatei& d : info.Datei)
    if (!d.Pfad.empty() && FileNamePart(d.Pfad) == name) return true;
  return false;
}

// Whether the program that the launchers start lies in the installation folder,
// startable by those who will use it (everyone in a machine installation).
bool ProgramIsStartable(const CSetupInfo& info) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(MainProgramPath(info), ec);
  const fs::perms exec = ForMachine() ? fs::perms::others_exec : fs::perms::owner_exec;
  return fs::is_regular_file(st) && (st.permissions() & exec) != fs::perms::none;
}

}  // namespace

bool PackageIsInstallable(const CSetupInfo& info, const std::string& package_dir) {
  if (info.GetName().empty()) return false;
  std::string package = package_dir;
  if (package.empty() || package.back() != '/') package += '/';
  // The builder writes "info.dat" whole; a file of any other length is cut or
  // grown on its way, and a cut one would read as a smaller product.
  std::error_code ec;
  const std::uintmax_t length = std::filesystem::file_size(package + "info.dat", ec);
  if (ec || length != static_cast<std::uintmax_t>(CSetupInfo::kSize)) return false;
  // Entry 0 is the program the launchers start, in the installation folder;
  // without it there the installation would end "erfolgreich" with entries
  // that start nothing.
  const CSetupDatei& program = info.Datei[0];
  const std::string name = FileNamePart(program.Pfad);
  if (program.Pfad.empty() || program.Ziel != CSetupDatei::kInstallFolder || !plat::FileExists(package + name) ||
      plat::DirectoryExists(package + name))
    return false;
  // So would a program without the libraries it finds beside itself.
  for (const plat::DirEntry& e : plat::ListDir(package))
    if (!e.is_dir && IsLibraryName(e.name) && !NamesFile(info, e.name)) return false;
  return true;
}

std::string UninstallerPath() { return WindowsFolder() + "/vlui"; }

std::string InstallFolderOf(const CSetupInfo& info) {
  std::string folder = ToLinuxPath(info.Installationsverzeichnis);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

int InstallFiles(const CSetupInfo& info, const std::string& package_dir, IInstallProgress* progress) {
  // What a machine installation makes is readable and startable by everyone,
  // also when the installer was started with a narrow mask (as sudo may).
  if (ForMachine()) plat::SetCreationMask(022);
  if (!CreateFolderPath(info.Installationsverzeichnis)) {
    Tell(setup_text::kFolderError, info.Installationsverzeichnis);
    return 0;
  }
  const std::string folder = InstallFolderOf(info);
  std::string package = package_dir;
  if (package.empty() || package.back() != '/') package += '/';
  if (!CreateSubfolders(info, package, folder)) return 0;
  const int count = CountFolderFiles(info, package);
  if (progress) progress->SetRange(0, count + 1);
  int pos = 0;
  for (int i = 0; i < CSetupInfo::kFiles; ++i) {
    const CSetupDatei& d = info.Datei[static_cast<std::size_t>(i)];
    if (d.Pfad.empty()) continue;
    const std::string name = FileNamePart(d.Pfad);
    const std::string source = package + name;
    if (plat::DirectoryExists(source)) {
      for (const plat::DirEntry& e : plat::ListDir(source)) {
        if (!CopyOne(info, i, name + "/" + e.name, source + "/" + e.name, e.name, folder)) return 0;
        if (progress) progress->SetPos(++pos);
      }
    } else if (plat::FileExists(source)) {
      if (!CopyOne(info, i, name, source, name, folder)) return 0;
      if (progress) progress->SetPos(++pos);
    }
  }
  // A program that is not in place or cannot be started fails as its copy would.
  if (!ProgramIsStartable(info)) {
    Tell(setup_text::kCopyError, FileNamePart(info.Datei[0].Pfad));
    return 0;
  }
  CopyUninstaller(package);
  if (ForMachine()) ShareDataFolders(info, package, folder);
  if (progress) progress->SetPos(count);
  return 1;
}
