// The file type of a product: registry keys, mime package and default application.
#include "install/file_type.h"

#include "install/desktop_entry.h"
#include "install/install_files.h"
#include "install/install_paths.h"
#include "install/register_product.h"
#include "install/run_command.h"
#include "install/setup_texts.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "setup/setup_info.h"

namespace {

// Gives the extension in lower case without its point, or an empty string that makes MimeTypeOf
// and with it RegisterFileType stop. ".VLT" becomes "vlt"; ".a-b" and "vlt" are refused. As only
// a-z and 0-9 come through, the result goes into the mime type, the glob pattern and the package's
// file name without escaping.
std::string Extension(const CSetupInfo& info) {
  const std::string& e = info.Endung;
  // The sizes count the point, so 2 to 5 leaves one to four characters.
  if (e.size() < 2 || e.size() > 5 || e[0] != '.') return {};
  std::string out;
  for (char c : e.substr(1)) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
    out += c;
  }
  return out;
}

// Reads the input once and writes to a new string, so the "&" of an inserted entity is not escaped
// again: "A&B <x>" becomes "A&amp;B &lt;x&gt;".
std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string MimeFolder() { return TargetFolder(plat::SpecialFolder::Data) + "/mime"; }

// The type's keys, as the Windows shell knew them; a key that cannot be made is skipped.
void WriteTypeKeys(const CSetupInfo& info, const std::string& exe) {
  const std::string type = std::string(setup_text::kVeltrano) + "." + info.GetName();
  plat::RegKey key;
  // This key takes Endung as it stands, with its point and its case; its value names the type key
  // made next, which is how the two are linked.
  if (key.Create(plat::RegHive::ClassesRoot, info.Endung)) key.WriteString("", type);
  if (key.Create(plat::RegHive::ClassesRoot, type)) key.WriteString("", info.GetName());
  if (key.Create(plat::RegHive::ClassesRoot, type + "\\DefaultIcon")) key.WriteString("", exe + ",-128");
  if (key.Create(plat::RegHive::ClassesRoot, type + "\\Shell")) key.WriteString("", "open");
  if (key.Create(plat::RegHive::ClassesRoot, type + "\\Shell\\open")) key.WriteString("", setup_text::kOpenVerb);
  // "%1" is the shell's place for the opened file; the desktop entry passes the file with the same
  // "/open:" prefix.
  if (key.Create(plat::RegHive::ClassesRoot, type + "\\Shell\\open\\command"))
    key.WriteString("", exe + " /open:\"%1\"");
}

bool WriteMimePackage(const CSetupInfo& info, const std::string& mime, const std::string& ext) {
  const std::string folder = MimeFolder() + "/packages";
  if (!CreateFolderPath(folder)) return false;
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" + mime + "\">\n"
      "    <comment>" + XmlEscaped(info.GetName()) + "</comment>\n"
      "    <glob pattern=\"*." + ext + "\"/>\n"
      "  </mime-type>\n"
      "</mime-info>\n";
  // The file is named by the extension alone, so a second product with the same extension replaces
  // the first one's package.
  return WriteFileReplacing(folder + "/veltrano-" + ext + ".xml", xml, false);
}

bool WriteFileTypeEntry(const CSetupInfo& info, const std::string& exe, const std::string& mime) {
  DesktopEntry entry;
  entry.name = info.GetName();
  entry.program = exe;
  entry.file_prefix = "/open:";
  entry.path = InstallFolderOf(info);
  // Finds an icon only among files already installed, so the copy step has to come first.
  entry.icon = ProductIconPath(info);
  entry.mime_type = mime;
  entry.no_display = true;
  const std::string path = FileTypeEntryPath(info);
  return CreateFolderPath(path.substr(0, path.rfind('/'))) && WriteFileReplacing(path, DesktopEntryText(entry), false);
}

}  // namespace

std::string MimeTypeOf(const CSetupInfo& info) {
  const std::string ext = Extension(info);
  return ext.empty() ? std::string() : "application/x-veltrano-" + ext;
}

std::string FileTypeEntryPath(const CSetupInfo& info) {
  return TargetFolder(plat::SpecialFolder::ApplicationsMenu) + "/" + setup_text::kVeltrano + "/" +
         DesktopFileStem(info.GetName()) + "-datei.desktop";
}

// A desktop-file id joins the folders below "applications" with "-" in place of "/". It must
// therefore follow FileTypeEntryPath: a change to folder or suffix there needs the same change
// here.
std::string FileTypeEntryId(const CSetupInfo& info) {
  return std::string(setup_text::kVeltrano) + "-" + DesktopFileStem(info.GetName()) + "-datei.desktop";
}

void RegisterFileType(const CSetupInfo& info, const std::string& exe) {
  const std::string mime = MimeTypeOf(info);
  if (mime.empty()) return;
  WriteTypeKeys(info, exe);
  // The keys written before stay when one of these files fails; only the tools are left out.
  if (!WriteMimePackage(info, mime, Extension(info)) || !WriteFileTypeEntry(info, exe, mime)) return;
  // Both tools are optional: without them the files wait for the desktop's next look.
  RunQuietly({"update-mime-database", {MimeFolder()}, {}});
  RunQuietly({"update-desktop-database", {TargetFolder(plat::SpecialFolder::ApplicationsMenu)}, {}});
  // Runs last because it names the entry by its id, so the entry has to be written by then.
  RunQuietly({"xdg-mime", {"default", FileTypeEntryId(info), mime}, {}});
}
