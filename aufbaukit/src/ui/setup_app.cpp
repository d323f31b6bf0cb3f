// Start-up of the installer and the package builder.
#include "ui/setup_app.h"

#include "install/install_files.h"
#include "install/setup_texts.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/std_dialogs.h"
#include "setup/setup_info.h"
#include "ui/creator_dialog.h"
#include "ui/setup_wizard.h"
#include "ui/theme.h"
#include "res/aufbaukit_module.h"
#include "wizard/command_line.h"

int CSetupMessageSink::Show(const std::string& text, unsigned flags) {
  return plat::ui::MessageBox(nullptr, text, "aufbaukit", flags);
}

int RunInstaller(const std::string& package_dir, InstallMode mode) {
  std::string folder = package_dir;
  if (folder.empty() || folder.back() != '/') folder += '/';
  CSetupInfo info;
  // An "info.dat" cut or grown, or a product without a name or without any of
  // its files, would install as a broken launcher and registry entry: refused
  // like a missing "info.dat".
  if (!info.LoadFile(folder + "info.dat") || !PackageIsInstallable(info, folder)) {
    ShowStandardMessage(setup_text::kInfoMissing, plat::kMbOk | plat::kMbIconError);
    return 1;
  }
  CSetupWizardModel model(info, folder, mode);
  {
    CSetupWizard wizard(model, folder + FileNamePart(ToLinuxPath(info.Bild)));
    wizard.DoModal();
  }
  model.Finish();
  return 0;
}

int CSetupApp::Run(const std::vector<std::string>& args, const std::string& package_dir, InstallMode mode) {
  ui::SetResourceModule(&AufbaukitModule());
  if (WantsCreator(args)) {
    CSetupCreatorDlg dlg(nullptr);
    dlg.DoModal();
    return 0;
  }
  return RunInstaller(package_dir, mode);
}
