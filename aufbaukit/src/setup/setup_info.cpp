// CSetupInfo: initial state, stored layout and the installer's record checks.
#include "setup/setup_info.h"

#include <vector>

#include "core/record_stream.h"
#include "platform/codec.h"
#include "setup/setup_store.h"

namespace {

// Carries a CSetupInfo between its members and the fixed stored layout. Serialize runs for loading
// and storing alike, with the stream deciding the direction, so the order and widths of its calls
// are the file format and must add up to kSize. Init sets a blank record, while IsValid and Repair
// look only at fields of the base part.
constexpr int kPathBytes = 200;
constexpr int kSubfolderBytes = 40;
constexpr int kReservedTail = 877;

// Storing writes n zeros; loading reads n bytes into a buffer that is thrown away, so the position
// moves on and nothing is kept.
void ExchangeReserved(CRecordStream& stream, int n) {
  std::vector<unsigned char> zeros(static_cast<std::size_t>(n), 0);
  stream.ExchangeBytes(zeros.data(), n);
}

}  // namespace

void CSetupInfo::Init() {
  CNamedRecord::Init();
  ErstelltAm = CDatum();
  Quellverzeichnis.clear();
  Installationsverzeichnis.clear();
  Bild.clear();
  Unterverzeichnis.fill(std::string());
  Datei.fill(CSetupDatei());
  ZipName.clear();
  ReservedFlags.fill(0);
  Autostart = 0;
  DateiendungRegistrieren = 0;
  ReservedText.fill(0);
  Endung.clear();
  NurNeuere.fill(0);
  Dll.clear();
}

CDatenDatei* CSetupInfo::GetStore() const { return &g_SetupInfoDatei; }

void CSetupInfo::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeDate(ErstelltAm);
  stream.ExchangeText(Quellverzeichnis, kPathBytes);
  stream.ExchangeText(Installationsverzeichnis, kPathBytes);
  stream.ExchangeText(Bild, kPathBytes);
  for (std::string& folder : Unterverzeichnis) stream.ExchangeText(folder, kSubfolderBytes);
  // Each entry takes 200 + 1 + 1 = 202 bytes, so entry n starts at 1057 + 202 * n. Unused entries
  // are written too, which keeps the later offsets fixed.
  for (CSetupDatei& file : Datei) {
    stream.ExchangeText(file.Pfad, kPathBytes);
    stream.ExchangeByteInt(file.Ziel);
    stream.ExchangeByteInt(file.Ueberschreiben);
  }
  stream.ExchangeText(ZipName, 10);
  ExchangeFlags(stream);
  stream.ExchangeBytes(ReservedText.data(), kReservedTextBytes);
  stream.ExchangeText(Endung, 5);
  for (int& newer_only : NurNeuere) stream.ExchangeByteInt(newer_only);
  stream.ExchangeText(Dll, 40);
  ExchangeReserved(stream, kReservedTail);
}

void CSetupInfo::ExchangeFlags(CRecordStream& stream) {
  // Bits 4 to 7 are stored as 0 and ignored on loading.
  int flags[8] = {ReservedFlags[0], ReservedFlags[1], Autostart, DateiendungRegistrieren, 0, 0, 0, 0};
  stream.ExchangeBits(flags, 8);
  if (stream.IsStoring()) return;
  ReservedFlags = {flags[0], flags[1]};
  Autostart = flags[2];
  DateiendungRegistrieren = flags[3];
}

int CSetupInfo::IsValid() const {
  return (Belegt == 0 || Belegt == 1) && Nummer >= 0 && plat::CharCount(Name) < kNameBytes && Typ >= 0 &&
         Symbol >= -1 && Symbol <= 999;
}

int CSetupInfo::Repair() {
  if (Belegt != 0) Belegt = 1;
  if (Nummer < -1) Nummer = 0;
  // One byte stays for the ending zero: a name of kNameBytes characters loses its last one.
  if (plat::CharCount(Name) >= kNameBytes) Name = plat::CutChars(Name, kNameBytes - 1);
  if (Typ < 0) Typ = 0;
  if (Symbol < -1 || Symbol > 999) Symbol = -1;
  return 1;
}

std::string CSetupInfo::GetUnterverzeichnis(int i) const {
  return i >= 0 && i < kSubfolders ? Unterverzeichnis[static_cast<std::size_t>(i)] : std::string();
}

std::string CSetupInfo::GetDateiPfad(int i) const {
  return i >= 0 && i < kFiles ? Datei[static_cast<std::size_t>(i)].Pfad : std::string();
}
