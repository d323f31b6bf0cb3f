// The program's start: the package builder with "/creator", otherwise the
// installation from the package folder (the current folder): "info.dat", the
// wizard, then the registration.
#pragma once

#include <string>
#include <vector>

#include "core/message_sink.h"
#include "install/install_paths.h"

// Shows the plain messages of the installer in the platform's standard message box.
class CSetupMessageSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned flags) override;
};

// Runs the installation from the package folder; 0 when it ran, 1 when
// "info.dat" could not be read or the package is not installable (message 108).
int RunInstaller(const std::string& package_dir, InstallMode mode);

// The application object: the whole start-up for the arguments behind the
// program name (the package builder with "/creator", else the installation).
class CSetupApp {
 public:
  int Run(const std::vector<std::string>& args, const std::string& package_dir, InstallMode mode);
};
