// The installation wizard without widgets: the terms page (Next only while the
// terms are accepted), the folder page (a second installation keeps its folder
// and shows the note; Next copies the files), the closing page, and the
// registration once the wizard has closed after a successful copy.
#pragma once

#include <string>

#include "install/install_files.h"
#include "install/install_paths.h"

class CSetupInfo;

class CSetupWizardModel {
 public:
  // info is the package's record (Installationsverzeichnis receives the chosen
  // folder); package_dir is the unpacked package (the installer's current folder).
  CSetupWizardModel(CSetupInfo& info, std::string package_dir, InstallMode mode);

  std::string Caption() const;  // "%s Setup"

  // Terms page.
  std::string TermsHeading() const;
  // "lizenz.txt" of the package (UTF-8, or Windows-1252 when it is no valid
  // UTF-8), else the built-in terms.
  std::string TermsText() const;
  bool Accepted() const { return accepted_; }
  void SetAccepted(bool accepted) { accepted_ = accepted; }
  // Next of the terms page is enabled only while the terms are accepted.
  bool TermsNextEnabled() const { return accepted_; }

  // Folder page.
  struct FolderView {
    std::string label;    // "%s-Installation läuft..."
    std::string folder;   // the field's text
    bool folder_enabled = true;
    bool installed_before = false;  // the note 1018 shown, the instructions hidden
  };
  FolderView OpenFolderPage() const;
  enum class NextResult { kStay, kInstalled, kFailed };
  // kStay for an empty field. Otherwise stores the folder (at most 199
  // characters) and copies; a failure shows message 122.
  NextResult Next(const std::string& folder, IInstallProgress* progress);
  bool FilesInstalled() const { return installed_; }

  // Closing page: message 119 (or 121), naming the desktop link, or for a
  // machine installation the menu entry.
  std::string ClosingText() const;
  bool AutostartOffered() const;
  bool AutostartWanted() const { return autostart_; }
  void SetAutostartWanted(bool wanted) { autostart_ = wanted; }

  // After the wizard has closed: registers the product when the copy succeeded
  // (message 115 when the shortcuts could not be made), and the session-start
  // link when wanted.
  void Finish();

 private:
  std::string DefaultFolder() const;

  CSetupInfo& info_;
  std::string package_dir_;
  InstallMode mode_;
  bool accepted_ = false;
  bool installed_ = false;
  bool autostart_ = false;
};
