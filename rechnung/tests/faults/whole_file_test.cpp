// A full disk while an output file is rewritten: the PDF document, a list export,
// a text list, the DTAUS payment file and "nachnahme.txt" keep their old content
// and leave no temporary file behind; without the limit each is replaced. A
// crash at any of their write points leaves the old file or the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/data_path.h"
#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "core/whole_file.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/text_liste.h"
#include "output/nachnahme.h"
#include "output/pdf_document.h"
#include "platform/registry.h"
#include "testsupport/faults.h"
#include "testsupport/file_size_limit.h"
#include "testsupport/program_folder.h"
#include "ui/list_export.h"

namespace {

// Runs five file writers against a full disk and against a stop at each write point, and checks
// that the target holds either its old bytes or the complete new ones. FaultsFolder gives the run
// its own program folder and points the registry into it before any test starts. The Write
// functions bring each output to one signature, path in and success out, so that the writers table
// in the fixture can drive them in the same loops.
class FaultsFolder : public testsupport::ProgramFolderEnvironment {
 public:
  FaultsFolder() : ProgramFolderEnvironment("faults-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    setenv("PLAT_REGISTRY_DIR", (path() + "/registry").c_str(), 1);
  }
};
// googletest takes ownership of the environment, so it is never deleted here; registering it in an
// initializer puts it in place before the tests run.
[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new FaultsFolder);

// A file that cannot be opened reads as an empty string, which differs from kOld and so fails the
// comparisons below.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool WritePdf(const std::string& path) {
  CPdfDocument pdf;
  pdf.TextLine("Rechnung", {50, 700, 300, 700}, 0);
  pdf.EndPage();
  return pdf.WriteDocument() == 1 && pdf.SaveToFile(path) == 1;
}

bool WriteList(const std::string& path) {
  ui::ListSnapshot list;
  list.titles = {"Name", "Betrag"};
  // Twenty rows bring the export well over the 64 bytes that the full-disk test allows.
  for (int i = 0; i < 20; ++i) list.rows.push_back({"Kunde " + std::to_string(i), "1.00"});
  return ui::WriteExportFile(path, ui::BuildCsvExport(list));
}

// Save picks its own file, so the path is ignored and the table entry has to name the file Save
// writes.
bool WriteTextList(const std::string&) { return CEndtextListe().Save() == 1; }

bool WriteDtaus(const std::string& path) {
  CDtausDatei file;
  file.Konto.SetBlz("37040044");
  file.Konto.SetKto("532013000");
  file.Konto.Inhaber = "Musterfirma GmbH";
  CDtausPosten item;
  item.Konto.SetBlz("10020030");
  item.Konto.SetKto("2");
  item.Konto.Inhaber = "Meier";
  item.Betrag = 12.34;
  item.Text = "Rechnung 1001";
  return file.AddPosten(item) == 1 && file.Write(path) == 1;
}

bool WriteNachnahme(const std::string& path) {
  CRechnung r;
  r.Extern = 7;
  CAdresse kunde;
  kunde.SetName("Karl Beispiel mit einem recht langen Namen");
  kunde.Strasse = "Hauptstraße 1";
  kunde.Stadt = "12345 Musterstadt";
  r.ExportNachnahme(kunde);
  // The export's outcome is read from the file: the old content lacks this name, so finding it
  // proves that the new content arrived.
  return Read(path).find("Beispiel") != std::string::npos;
}

struct Writer {
  const char* name;
  std::string path;
  std::function<bool(const std::string&)> write;
};

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::RegKey key;
    ASSERT_TRUE(key.Create(plat::RegHive::CurrentUser, "Software\\Veltrano\\Porvello\\Porvello"));
    ASSERT_TRUE(key.WriteString("Path", "/nonexistent/porvello"));
    // The ports are replaced so that the export neither shows a notice nor starts a program;
    // TearDown puts the defaults back.
    NachnahmePorts ports;
    ports.show_notice = [] {};
    ports.start = [](const std::string&, const std::vector<std::string>&, const plat::ProcessOptions&) { return true; };
    SetNachnahmePorts(ports);
  }
  void TearDown() override { SetNachnahmePorts({}); }

  // These paths are computed when the fixture is built, which is after the environment has set the
  // program folder.
  const Writer writers[5] = {
      {"PDF", GetDataPath("RN000705.pdf"), WritePdf},
      {"list export", GetDataPath("liste.csv"), WriteList},
      {"text list", GetDataPath("endtext.txt"), WriteTextList},
      {"DTAUS", GetDataPath("dtaus0"), WriteDtaus},
      {"nachnahme.txt", GetDataPath("nachnahme.txt"), WriteNachnahme},
  };
};

// At 14 bytes this fits under the 64-byte limit, so only the new content can hit it.
constexpr char kOld[] = "alter Inhalt\r\n";

TEST_F(WholeFile, FullDiskKeepsTheOldFile) {
  for (const Writer& w : writers) {
    ASSERT_TRUE(WriteFileWhole(w.path, kOld)) << w.name;
    EXPECT_FALSE(testsupport::RunWithFileSizeLimit(64, [&] { return w.write(w.path); })) << w.name;
    EXPECT_EQ(Read(w.path), kOld) << w.name;
    EXPECT_FALSE(std::filesystem::exists(w.path + ".tmp")) << w.name;
    // The same call without the limit must succeed, which shows that the limit alone caused the
    // failure above.
    ASSERT_TRUE(w.write(w.path)) << w.name;
    EXPECT_GT(Read(w.path).size(), 64u) << w.name;
  }
}

// A crash at every write point of each writer: the file is the old one or the
// new one, never a part.
TEST_F(WholeFile, ACrashAtAnyWritePointLeavesTheOldFileOrTheNew) {
  for (const Writer& w : writers) {
    std::string after;
    const long total = testsupport::ForEachWritePoint(
        [&] { WriteFileWhole(w.path, kOld); }, [&] { w.write(w.path); },
        [&](long k, long n) {
          const std::string now = Read(w.path);
          // A k beyond n is the run that was not stopped; what it leaves is the reference for the
          // complete new file.
          if (k > n) after = now;
          EXPECT_TRUE(now == kOld || now == after) << w.name << ": stop before write point " << k << " of " << n;
        });
    // Without a single write point the checks above would prove nothing, so a count of zero fails.
    EXPECT_GT(total, 0) << w.name;
    EXPECT_GT(after.size(), 64u) << w.name;
  }
}

}  // namespace
