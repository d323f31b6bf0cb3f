// The steps of the installation wizard.
#include "wizard/setup_wizard_model.h"

#include <fstream>
#include <sstream>

#include "core/message_sink.h"
#include "install/register_product.h"
#include "install/setup_texts.h"
#include "platform/codec.h"
#include "platform/registry.h"
#include "setup/setup_info.h"

namespace {

// Holds the state and steps of the installation apart from the widgets. The constructor sets the
// install target for the mode before a folder is worked out; OpenFolderPage proposes one, Next
// stores the chosen folder in the record and copies, and Finish registers the product only if that
// copy succeeded. The record is held by reference, so it must outlive the model, and the later
// steps see the folder stored by Next.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three;
    // 0xF0 >> 3 is 30, so four. A byte that can't lead gives 0 and ends the check.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, as it would match without end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

CSetupWizardModel::CSetupWizardModel(CSetupInfo& info, std::string package_dir, InstallMode mode)
    : info_(info), package_dir_(std::move(package_dir)), mode_(mode), autostart_(info.Autostart != 0) {
  SetInstallTarget(mode);
  if (package_dir_.empty() || package_dir_.back() != '/') package_dir_ += '/';
}

std::string CSetupWizardModel::Caption() const { return FormatText(setup_text::kSheetCaption, {info_.GetName()}); }

std::string CSetupWizardModel::TermsHeading() const { return FormatText(setup_text::kWelcome, {info_.GetName()}); }

std::string CSetupWizardModel::TermsText() const {
  std::ifstream in(package_dir_ + "lizenz.txt", std::ios::binary);
  if (!in) return setup_text::kBuiltInTerms;
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string raw = bytes.str();
  // Text that is not valid UTF-8 is read as Windows-1252: a "ü" stored as the single byte 0xFC
  // fails the check above. Plain ASCII passes as UTF-8.
  std::string text = IsUtf8(raw) ? raw : plat::FromCp1252(raw);
  std::string out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += line + "\n";
  }
  return out;
}

CSetupWizardModel::FolderView CSetupWizardModel::OpenFolderPage() const {
  FolderView view;
  view.label = FormatText(setup_text::kInstalling, {info_.GetName()});
  plat::RegKey key;
  std::string path;
  // A key without a "Path" value, or with an empty one, counts as a first installation.
  if (key.Open(plat::RegHive::CurrentUser, ProfileKeyPath(info_))) path = key.ReadString("Path").value_or("");
  if (!path.empty()) {
    view.folder = path;
    view.folder_enabled = false;
    view.installed_before = true;
  } else {
    view.folder = DefaultFolder();
  }
  return view;
}

// The record's folder with the Program Files folder of this desktop put in;
// a Program Files folder the user may not write gives way to the fallback.
std::string CSetupWizardModel::DefaultFolder() const {
  std::string program_files = ProgramFilesFolder(mode_);
  if (!IsFolderWritable(program_files)) program_files = FallbackProgramFolder();
  // The replacement comes before ToLinuxPath, because the pattern is spelled with drive and
  // backslash.
  return ToLinuxPath(ReplaceAll(info_.Installationsverzeichnis, "C:\\Programme", program_files));
}

CSetupWizardModel::NextResult CSetupWizardModel::Next(const std::string& folder, IInstallProgress* progress) {
  if (folder.empty()) return NextResult::kStay;
  // Stored before the copy, since InstallFiles gets its target only through the record; the folder
  // is cut to 199 characters.
  info_.Installationsverzeichnis = plat::CutChars(folder, 199);
  installed_ = InstallFiles(info_, package_dir_, progress) != 0;
  if (installed_) return NextResult::kInstalled;
  ShowStandardMessage(setup_text::kCopyFailed, plat::kMbOk | plat::kMbIconError);
  return NextResult::kFailed;
}

bool CSetupWizardModel::AutostartOffered() const { return info_.Autostart != 0; }

std::string CSetupWizardModel::ClosingText() const {
  const std::string& name = info_.GetName();
  const char* done = mode_ == InstallMode::kSystem ? setup_text::kDoneMachine : setup_text::kDone;
  std::string text = FormatText(done, {name, name, name});
  if (AutostartOffered()) text += setup_text::kDoneAutostart;
  return text;
}

void CSetupWizardModel::Finish() {
  if (!installed_) return;
  if (!RegisterProduct(info_)) ShowStandardMessage(setup_text::kMenuError, plat::kMbOk | plat::kMbIconError);
  // The link is attempted even if the registration above has failed.
  if (autostart_ && AutostartOffered()) CreateAutostartLink(info_);
}
