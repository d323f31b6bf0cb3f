// Test support of the installer: a build tree and program files of the suite
// made of small stand-in files, and package settings that use the real
// installer program of this build.
#pragma once

#include <filesystem>
#include <string>

#include "creator/package_settings.h"
#include "desktop_home.h"
#include "suite/suite_package.h"

namespace setup_test {

inline void WriteProgram(const std::string& path, const std::string& text) {
  WriteFile(path, "#!/bin/sh\n# " + text + "\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                         std::filesystem::perms::others_exec);
}

// Below root: "build/release/bin/" with the program, the platform layer with
// its two parts and two libraries (libkontowerk.so not built), and
// "programm/" with the program's own files,
// the user's data folder, the bank parameters and the logo that must not
// travel ("muster600.gif") next to them.
inline SuiteSources MakeFakeSuite(const std::string& root) {
  const std::string bin = root + "/build/release/bin/";
  WriteProgram(bin + "rechnung", "rechnung");
  for (const char* lib : {"libplatform.so", "libplatform_print.so", "libplatform_net.so", "libmeldix.so", "libdruckwahl.so"})
    WriteFile(bin + lib, lib);
  WriteFile(root + "/build/release/version.htm", "100\n");
  const std::string files = root + "/programm/";
  WriteFile(files + "bg0.jpg", "jpeg");
  WriteFile(files + "handbuch/index.htm", "<html>Handbuch</html>");
  WriteFile(files + "handbuch/bild1.png", "png");
  WriteFile(files + "lizenz.txt", "Lizenz der Testfirma\r\nZweite Zeile\r\n");
  WriteFile(files + "bankblz.dat", "blz");
  WriteFile(files + "finblz.dat", "finblz");
  WriteFile(files + "finblz-copyright.txt", "Copyright");
  WriteFile(files + "musterlogo.gif", "gif");
  WriteFile(files + "muster600.gif", "gif");
  WriteFile(files + "logo.png", "png");
  WriteFile(files + "finparam.dat", "geheim");
  WriteFile(files + "daten/kunden.dat", "kunden");
  return {root + "/build", root + "/build/release/bin", files.substr(0, files.size() - 1), AUFBAUKIT_RES_DIR};
}

// Stand-ins for the installer and its runtime library (the package build only
// copies them), staged into root/version/.
inline PackageSettings TestPackageSettings(const std::string& root) {
  PackageSettings s;
  s.StagingRoot = root + "/version/";
  std::filesystem::create_directories(s.StagingRoot);
  s.InstallerSource = root + "/werkzeug/aufbaukit";
  WriteProgram(s.InstallerSource, "installer");
  s.RuntimeLibrary = root + "/werkzeug/libplatform.so";
  WriteFile(s.RuntimeLibrary, "runtime");
  s.UninstallerSource = root + "/vlui/vlui";
  return s;
}

}  // namespace setup_test
