// The package build, step by step; the first failing step ends it.
#include "creator/package_builder.h"

#include <filesystem>

#include "core/data_path.h"
#include "core/message_sink.h"
#include "install/copy_rules.h"
#include "install/install_paths.h"
#include "install/run_command.h"
#include "install/setup_texts.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "setup/setup_info.h"

namespace fs = std::filesystem;

namespace {

// Runs a package build as a chain of steps that each return false to stop it. The first step
// creates the staging folder and sets staging_, the path the later steps build on through S(). The
// program files and the entries are then copied there and signed, packages of an earlier build are
// removed, and the two packing tools run over the folder. Signing the finished ".run" comes last,
// because the signature has to cover the final file.
bool Fail(const char* pattern, const std::string& value) {
  ShowStandardMessage(FormatText(pattern, {value}), plat::kMbOk | plat::kMbIconError);
  return false;
}

// An empty path stays empty instead of turning into the program folder, so an unset source simply
// fails the file check in Copy.
std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return GetProgramDir() + path;
}

// Creates one folder level; an existing folder is fine.
bool MakeFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directory(path, ec);
  // The result of create_directory is not needed, since this check covers both a new and an
  // existing folder.
  return fs::is_directory(path, ec) ? true : Fail(setup_text::kFolderError, path);
}

// Shows no message of its own: the caller decides whether a missing file ends the build or is
// passed over. The two zeros switch the keep and newer rules off, so a staged file of an earlier
// build is replaced.
bool Copy(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::is_regular_file(from, ec) && CopyFileWithRules(from, to, 0, 0);
}

// Holds references to the record and the settings, so both must outlive the object. staging_ is
// empty until MakeStagingFolder has succeeded.
class Build {
 public:
  Build(const CSetupInfo& info, const PackageSettings& settings) : info_(info), settings_(settings) {}

  // The && chain fixes the order and skips the remaining steps after a failure.
  bool Run() {
    return MakeStagingFolder() && StageProgramFiles() && StageEntries() && RemoveOldPackages() && Pack() &&
           Sign(S() + info_.ZipName + ".run");
  }
  std::string S() const { return staging_; }

 private:
  bool MakeStagingFolder() {
    std::string root = Absolute(settings_.StagingRoot);
    if (!root.empty() && root.back() != '/') root += '/';
    // Creates just the product's folder, so the staging root must exist already. Root "version"
    // and product "Kasse" give "version/Kasse/".
    if (!MakeFolder(root + info_.GetName())) return false;
    staging_ = root + info_.GetName() + "/";
    return true;
  }

  bool Sign(const std::string& file) {
    // Without a signing command signing counts as done, so callers need no check of their own.
    if (settings_.SignCommand.empty()) return true;
    CommandLine command = SplitCommandSetting(settings_.SignCommand);
    // The file goes in as one last argument, so spaces in its path do not split it.
    command.args.push_back(file);
    return RunCommandLine(command, true) != 0;
  }

  // The files every package carries. What the installation needs must be
  // there: the installer, the runtime library it starts with, "info.dat" and
  // the wizard's header picture (when the record names one); "version.htm" and
  // the uninstaller travel when they exist.
  bool StageProgramFiles() {
    if (!Copy(Absolute(settings_.InstallerSource), S() + "setup")) return Fail(setup_text::kCopyError, settings_.InstallerSource);
    if (!Sign(S() + "setup")) return false;
    std::string source = info_.Quellverzeichnis;
    if (!source.empty() && source.back() != '/' && source.back() != '\\') source += '/';
    // The result is ignored because the package may go without this file.
    Copy(ToLinuxPath(source) + "release/version.htm", S() + "version.htm");
    if (!settings_.RuntimeLibrary.empty()) {
      const std::string runtime = S() + FileNamePart(settings_.RuntimeLibrary);
      if (!Copy(Absolute(settings_.RuntimeLibrary), runtime)) return Fail(setup_text::kCopyError, settings_.RuntimeLibrary);
      if (!Sign(runtime)) return false;
    }
    // A missing uninstaller is passed over, but one that was copied and cannot be signed ends the
    // build.
    if (Copy(Absolute(settings_.UninstallerSource), S() + "vlui") && !Sign(S() + "vlui")) return false;
    // SaveFile is called on a copy, so nothing it may change reaches the caller's record.
    CSetupInfo record = info_;
    if (!record.SaveFile(S() + "info.dat")) return Fail(setup_text::kCopyError, S() + "info.dat");
    const std::string picture = ToLinuxPath(info_.Bild);
    if (!picture.empty() && !Copy(picture, S() + FileNamePart(picture))) return Fail(setup_text::kCopyError, info_.Bild);
    for (const std::string& sub : info_.Unterverzeichnis)
      if (!sub.empty() && !MakeFolder(S() + sub)) return false;
    return true;
  }

  bool StageFile(const std::string& from, const std::string& to) {
    if (!CopyFileWithRules(from, to, 0, 0)) return Fail(setup_text::kCopyError, from);
    // The check comes after the copy because it reads the permissions of the staged file, which
    // the copy took over from the source.
    return !NeedsSignature(to) || Sign(to);
  }

  bool StageEntries() {
    for (int i = 0; i < CSetupInfo::kFiles; ++i) {
      const std::string path = ToLinuxPath(info_.Datei[static_cast<std::size_t>(i)].Pfad);
      std::error_code ec;
      // Free entries and paths that do not exist are passed over without a message.
      if (path.empty() || !fs::exists(path, ec)) continue;
      const std::string folder = StagedFolderOf(info_, i, S());
      if (fs::is_directory(path, ec)) {
        if (!MakeFolder(folder)) return false;
        for (const plat::DirEntry& e : plat::ListDir(path))
          if (!StageFile(path + "/" + e.name, folder + e.name)) return false;
      } else if (!StageFile(path, folder + FileNamePart(path))) {
        return false;
      }
    }
    return true;
  }

  // Packages of an earlier build go first; one that stays would be packed again.
  bool RemoveOldPackages() {
    for (const char* ending : {".zip", ".run"}) {
      const std::string old = S() + info_.ZipName + ending;
      std::error_code ec;
      // symlink_status looks at the link itself, so a link whose target is gone is found and
      // removed as well.
      if (!fs::exists(fs::symlink_status(old, ec))) continue;
      if (!plat::RemoveFile(old)) return Fail(setup_text::kDeleteFailed, old);
    }
    return true;
  }

  // The self-extracting package starts the installer in the unpacked folder;
  // the archive holds the same files.
  bool Pack() {
    const std::string run = info_.ZipName + ".run";
    const CommandLine self_extractor{settings_.SelfExtractorTool,
                                     {"--sha256", "--nox11", "--quiet", S(), S() + run, info_.GetName() + " Setup", "./setup"},
                                     S()};
    // The ".run" already lies in the folder at this point, so -x keeps it out of the archive. zip
    // adds to an archive it finds, which is another reason why the old one had to go first.
    const CommandLine zip{settings_.ZipTool, {"-r", "-q", info_.ZipName + ".zip", ".", "-x", run}, S()};
    return RunCommandLine(self_extractor, true) && RunCommandLine(zip, true);
  }

  const CSetupInfo& info_;
  const PackageSettings& settings_;
  std::string staging_;
};

}  // namespace

std::string StagedFolderOf(const CSetupInfo& info, int entry, const std::string& staging_folder) {
  const std::string path = ToLinuxPath(info.Datei[static_cast<std::size_t>(entry)].Pfad);
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return staging_folder;
  // Trailing slashes are dropped to get at the folder's own name: "/daten/hilfe/" gives "hilfe"
  // and so "<staging>hilfe/".
  std::string name = path;
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return staging_folder + FileNamePart(name) + "/";
}

bool NeedsSignature(const std::string& target) {
  // Searching the whole text also finds names with a version behind the ending, such as
  // "libx.so.2". These need no look at the permissions.
  if (target.find(".so") != std::string::npos) return true;
  std::error_code ec;
  const fs::file_status st = fs::status(target, ec);
  return !ec && fs::is_regular_file(st) && (st.permissions() & fs::perms::owner_exec) != fs::perms::none;
}

PackageResult BuildPackage(const CSetupInfo& info, const PackageSettings& settings) {
  Build build(info, settings);
  PackageResult result;
  result.ok = build.Run();
  // Filled in after a failure too; it is empty when the staging folder itself could not be made.
  result.staging_folder = build.S();
  if (result.ok)
    ShowStandardMessage(FormatText(setup_text::kBuilt, {info.GetName(), build.S()}), plat::kMbOk | plat::kMbIconInformation);
  return result;
}
