// Feeds arbitrary bytes to the take-over as the older program's "kunden.dat" and
// "rechnung.dat" (the first two bytes, little-endian, give the customer file's
// length; the rest of the input after it is the document file) and runs the
// whole take-over. Aborts when it does not run
// to its end, a current record it wrote is out of range, the number of records
// taken over is not the number of whole older records in use, or an older file
// changed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "../common/program_folder_support.h"
#include "core/record_stream.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "import/kelmar_import.h"
#include "import/kelmar_records.h"

namespace {

using fuzzsupport::Fail;
using fuzzsupport::ReadAll;
using fuzzsupport::WriteAll;

// Whole records of the size whose in-use int32 is 1.
int WholeInUse(const std::string& bytes, std::size_t size) {
  int count = 0;
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    if (b[0] == 1 && b[1] == 0 && b[2] == 0 && b[3] == 0) ++count;
  }
  return count;
}

// Decodes the current file of the record class slot by slot as it lies on the
// disk (a scan would repair what it reads) against the expected count.
template <class Record>
void CheckTaken(CDatenDatei& table, int expected, const char* what) {
  table.Reset();
  const std::string bytes = ReadAll(table.GetPath());
  const std::size_t size = static_cast<std::size_t>(Record::kStoredSize);
  if (bytes.size() != size * static_cast<std::size_t>(expected))
    Fail(std::string(what) + ": " + std::to_string(bytes.size()) + " bytes for " + std::to_string(expected) +
         " whole records in use");
  for (std::size_t at = 0; at < bytes.size(); at += size) {
    CRecordStream stream(Record::kStoredSize, CRecordStream::kStore);
    std::memcpy(stream.GetBuffer(), bytes.data() + at, size);
    stream.Restart(CRecordStream::kLoad);
    Record r;
    r.Serialize(stream);
    if (r.Belegt != 1 || !r.IsValid()) Fail(std::string(what) + ": out of range at byte " + std::to_string(at));
  }
}

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::SilenceMessages();
  const std::filesystem::path& root = fuzzsupport::EnterProgramFolder("fuzz_kelmar_");
  g_folder = (root / "alt").string();
  std::filesystem::create_directories(g_folder);
  WriteAll(g_folder + "/kelmar.exe", "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t split = std::min<std::size_t>(data[0] | data[1] << 8, rest.size());
  const std::string kunden = rest.substr(0, split), rechnungen = rest.substr(split);
  WriteAll(g_folder + "/kunden.dat", kunden);
  WriteAll(g_folder + "/rechnung.dat", rechnungen);
  std::string closing;
  const KelmarPorts ports{[](const std::string&, unsigned) { return plat::kIdOk; },
                          [&closing](const std::string& text) { closing = text; }};
  if (RunKelmarImport(g_folder, ports) != 1) Fail("the take-over stopped: " + closing);
  if (closing != "Datenübernahme abgeschlossen." && closing.rfind("Abgeschlossen, ", 0) != 0) Fail("closing line: " + closing);
  CheckTaken<CAdresse>(g_AdressDatei, WholeInUse(kunden, CKelmarKunde::kSize), "customers");
  CheckTaken<CRechnung>(g_RechnungDatei, WholeInUse(rechnungen, CKelmarRechnung::kSize), "documents");
  if (ReadAll(g_folder + "/kunden.dat") != kunden || ReadAll(g_folder + "/rechnung.dat") != rechnungen)
    Fail("an older file changed");
  return 0;
}
