// The cash-on-delivery hand-over file and the start of the product that prints
// the forms.
#include "output/nachnahme.h"

#include <optional>
#include <utility>

#include "core/data_path.h"
#include "core/whole_file.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "output/document_number.h"
#include "output/document_totals.h"
#include "platform/codec.h"
#include "res/strings.h"
#include "ui/desktop_message_box.h"
#include "ui/registry_helpers.h"

namespace {

// Built on first use, so the ports can be set or read at any point of the start-up.
NachnahmePorts& Ports() {
  static NachnahmePorts ports = DefaultNachnahmePorts();
  return ports;
}

// No value means not read yet, while an empty string means read and no folder found;
// GetPorvelloPath relies on the difference.
std::optional<std::string>& CachedPath() {
  static std::optional<std::string> path;
  return path;
}

std::string OneLine(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

// Line breaks are replaced before the line's own CR LF is added, which keeps one key to one line.
void AddLine(std::string& out, const char* key, const std::string& value) {
  out += key;
  out += '=';
  out += plat::ToCp1252(OneLine(value));
  out += "\r\n";
}

}  // namespace

// Takes the sums as they come: ExportNachnahme first lets DocumentTotals refuse a document whose
// sums do not fit. The amount is written as a bare integer, without separator or currency.
std::string NachnahmeText(CRechnung& r, const CAdresse& kunde) {
  std::string out;
  // Cut before AddLine converts it, so the 40 counts characters of the UTF-8 text; the other
  // values go out at full length.
  AddLine(out, "name", plat::CutChars(kunde.GetName(), 40));
  AddLine(out, "name2", kunde.Name2);
  AddLine(out, "strasse", kunde.Strasse);
  AddLine(out, "stadt", kunde.Stadt);
  std::int32_t netto = 0, rabatt = 0, mwst1 = 0, mwst2 = 0, brutto = 0;
  r.ComputeTotals(netto, rabatt, mwst1, mwst2, brutto);
  AddLine(out, "betrag", std::to_string(brutto));
  AddLine(out, "verwendung", "RE.NR." + DocumentNumberText(r));
  AddLine(out, "verwendung2", "KD.NR." + kunde.Kundennummer);
  return out;
}

std::string GetPorvelloPath() {
  std::optional<std::string>& cached = CachedPath();
  if (!cached) {
    const RegKeyHandle key = RegOpenSubKey(RegOpenUserSoftware(), "Veltrano\\Porvello\\Porvello");
    // A missing entry is stored as an empty string too, so the registry is not asked again until
    // ForgetPorvelloPath.
    cached = RegReadString(key, "Path", "");
  }
  return *cached;
}

void ForgetPorvelloPath() { CachedPath().reset(); }

NachnahmePorts DefaultNachnahmePorts() {
  NachnahmePorts p;
  // Only start is filled; show_notice stays empty, which is why ExportNachnahme tests it before
  // the call.
  p.start = [](const std::string& program, const std::vector<std::string>& args,
               const plat::ProcessOptions& options) { return plat::StartProcess(program, args, options); };
  return p;
}

// Replaces both ports at once. start must be set, since ExportNachnahme calls it untested and an
// empty std::function throws.
void SetNachnahmePorts(NachnahmePorts ports) { Ports() = std::move(ports); }

// Each step ends the hand-over when it fails: no folder, sums refused, file not written. The
// program is therefore started only after the file is there for it to import.
void CRechnung::ExportNachnahme(const CAdresse& kunde) {
  const std::string folder = GetPorvelloPath();
  if (folder.empty()) {
    if (Ports().show_notice) Ports().show_notice();
    return;
  }
  CRechnungSummen sums;
  // The literal is split because a hex escape takes in every hex digit that follows, and the "be"
  // of the next word would be read as part of it.
  if (!DocumentTotals(*this, sums, "an den Porvello \xC3\xBC" "bergeben")) return;
  const std::string path = GetDataPath("nachnahme.txt");
  const std::string text = NachnahmeText(*this, kunde);
  if (!WriteFileWhole(path, text)) {
    HtmlMessageBoxId(IDS_NACHNAHME_EXPORTFEHLER, 0);
    return;
  }
  plat::ProcessOptions options;
  options.working_dir = folder;
  Ports().start(folder + "/porvdruck.exe", {"/import:" + path}, options);
}
