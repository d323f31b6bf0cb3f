// The take-over from the older program's files into the current data folder.
#include "import/kelmar_import.h"

#include <cmath>
#include <limits>

#include "core/file_error.h"
#include "core/message_sink.h"
#include "core/money.h"
#include "core/refused_file.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "import/kelmar_records.h"
#include "platform/bounded_read.h"
#include "platform/codec.h"
#include "platform/file.h"

namespace {

constexpr const char* kWrongFolder = "Das angegebene Verzeichnis stimmt nicht. Trotzdem weiter?";
constexpr const char* kDone = "Datenübernahme abgeschlossen.";
constexpr const char* kAborted = "Abgebrochen, die aktuellen Daten sind unverändert.";
constexpr const char* kOnlyKunden = "Abgebrochen, nur die Kunden sind übernommen.";
constexpr const char* kAbortedMessage =
    "Die Datenübernahme wurde abgebrochen, weil nicht alle Daten gespeichert werden konnten.\n"
    "Die aktuellen Kunden und Rechnungen sind unverändert.";
// 256 MB hold some 280,000 customers or documents of the older program, far
// more than it was ever used for.
constexpr std::int64_t kOldFileLimit = std::int64_t{256} << 20;
constexpr const char* kConfirm =
    "ACHTUNG, es werden alle aktuellen Daten im Rechnungsprogramm gelöscht, bevor die Daten übernommen "
    "werden.\n\nDaten jetzt übernehmen?";

// x rounded to the nearest integer; 0 for a value no int32 holds.
std::int32_t Nearest(double x) {
  if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(std::lround(x));
}

// Cents of an amount in currency units: rounded at the hundredths, then cut.
std::int32_t Cents(double units) {
  const double cents = RoundCents(units * 100.0);
  if (!std::isfinite(cents) || std::fabs(cents) > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(cents);
}

std::string Cut(const std::string& text, std::size_t n) { return plat::CutChars(text, n); }

int Ask(const KelmarPorts& ports, const std::string& text, unsigned flags) {
  return ports.ask ? ports.ask(text, flags) : ShowStandardMessage(text, flags);
}

void Status(const KelmarPorts& ports, const std::string& text) {
  if (ports.status) ports.status(text);
}

// A new file beside a current table's file, of the table's record class: the
// take-over writes there and renames it over the table's file only when every
// record is stored.
template <class Record>
class SideFile : public CDatenDatei {
 public:
  explicit SideFile(const CDatenDatei& table) : target_(table.GetPath()) {
    SetControlSize(Record::kStoredSize);
    Record prototype;
    Setup(prototype, kPrototypeBuffer, table.GetFileName() + ".tmp", 0, 0);
    plat::RemoveFile(GetPath());  // one left by a take-over that was cut short
  }
  ~SideFile() override {
    Reset();
    if (!renamed_) plat::RemoveFile(GetPath());
    plat::RemoveFile(ChangeCountPath());  // the new file's own, never the table's
  }
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;

  // Gives the file the access bits of the table's file (in a shared data
  // folder, the folder's rule) and writes it through to the disk; false (shown)
  // when that fails.
  bool Sync() {
    Reset();
    try {
      plat::File file;
      file.Open(GetPath(), plat::File::Access::ReadWrite, plat::File::Create::Keep);
      plat::File current;
      if (current.TryOpen(target_, plat::File::Access::Read, plat::File::Create::No)) file.SetMode(current.Mode());
      file.Flush();
      return true;
    } catch (const plat::FileException& e) {
      ShowFileError(GetPath(), e);
      return false;
    }
  }
  // Replaces the table's file, so that running copies' caches of it are stale
  // (counted before the rename too, for a stop between the rename and the count
  // after it); false (shown) when the rename fails.
  bool Replace() {
    Reset();
    CDatenDatei::NoteReplaced(target_);
    plat::FileCause cause = plat::FileCause::None;
    if (!plat::RenameFile(GetPath(), target_, &cause)) {
      ShowFileError(target_, plat::FileException(cause, target_));
      return false;
    }
    renamed_ = true;
    CDatenDatei::NoteReplaced(target_);
    return true;
  }

 private:
  static constexpr int kPrototypeBuffer = 8192;  // more than the largest stored record
  std::string target_;
  bool renamed_ = false;
};

// One current record per whole older record in use, written into the side
// file; false when a write failed (the store has shown why). Older records
// whose file ends inside them count in *torn.
template <class Old, class Current>
bool TakeOver(CKelmarDatei& from, CDatenDatei& to, void (*convert)(const Old&, int, Current&), int* torn) {
  Old old;
  Current neu;
  int count = 0;
  while (from.ScanNext(old, nullptr, 1)) {
    if (old.InUse != 1) continue;
    // The store never delivers a torn last record as one in use.
    if (old.Belegt != 1) {
      ++*torn;
      continue;
    }
    convert(old, count, neu);
    if (!to.Write(neu)) {
      from.StopScan();
      from.ScanNext(old, nullptr, 1);
      return false;
    }
    ++count;
  }
  return true;
}

// The closing status line, with the number of older records left out; it and
// the other status lines fit the dialog's status line.
std::string Closing(int torn) {
  if (torn == 0) return kDone;
  return "Abgeschlossen, " + std::to_string(torn) +
         (torn == 1 ? " unvollständiger Datensatz ausgelassen." : " unvollständige Datensätze ausgelassen.");
}

// An older file that is no regular file or larger than any the older program
// wrote is not read: its message and the status line say that nothing changed.
bool Refused(const KelmarPorts& ports, const std::string& path) {
  const plat::ReadOutcome probe = plat::ProbeFile(path, kOldFileLimit);
  if (!IsRefusal(probe.fault)) return false;
  Status(ports, kAborted);
  Ask(ports,
      RefusedFileText(path, probe.fault, kOldFileLimit) + "\nDie aktuellen Kunden und Rechnungen sind unverändert.",
      plat::kMbOk | plat::kMbIconError);
  return true;
}

// Stops the take-over: the current files are as they were.
int Abort(const KelmarPorts& ports) {
  Status(ports, kAborted);
  Ask(ports, kAbortedMessage, plat::kMbOk | plat::kMbIconWarning);
  return 0;
}

}  // namespace

std::string KelmarPath(const std::string& folder, const std::string& file_name) {
  if (!folder.empty() && folder.back() == '/') return folder + file_name;
  return folder + "/" + file_name;
}

std::int32_t KelmarRabatt(const CKelmarRechnung& old) {
  const double d = old.Rabatt;
  if (d == 0 || old.RabattIstBetrag == 0) return Nearest(d * 100.0);
  double sum = 0;
  for (const CKelmarRechnung::Posten& p : old.posten)
    if (p.Anzahl > 0) sum += p.Anzahl * p.Preis;
  if (sum == 0) return 0;
  return Nearest(RoundCents(d / sum * 100.0) * 100.0);
}

void TakeOverKunde(const CKelmarKunde& old, int slot, CAdresse& kunde) {
  kunde.Clear();
  kunde.Belegt = 1;
  kunde.Dnr = slot;
  kunde.Nummer = old.Nummer;
  kunde.Extern = old.Extern;
  kunde.SetName(old.Name);
  kunde.Kundennummer = Cut(std::to_string(old.Extern), CAdresse::kKundennummerSize - 1);
  kunde.Anrede = old.Anrede;
  kunde.Strasse = Cut(old.Strasse, 39);
  kunde.Stadt = Cut(old.Stadt, 39);
  kunde.kontakt[0] = old.Telefon1;
  kunde.kontakt[1] = old.Telefon2;
  kunde.kontakt[3] = old.Handy;
  kunde.kontakt[2] = old.Fax;
  kunde.Memo = Cut(old.Memo, CAdresse::kMemoSize - 1);
  kunde.Anrede2 = old.Anrede2;
  kunde.Name2 = Cut(old.Name2, 39);
  kunde.Konto.SetKto(old.Kto);
  kunde.Konto.SetBlz(old.Blz);
  kunde.Konto.Inhaber = Cut(old.Inhaber, 29);
  kunde.Konto.Bank = Cut(old.Bank, 27);
}

void TakeOverRechnung(const CKelmarRechnung& old, int slot, CRechnung& rechnung) {
  rechnung.Clear();
  rechnung.Belegt = 1;
  rechnung.Dnr = slot;
  rechnung.Nummer = old.Nummer;
  rechnung.Extern = old.Extern;
  rechnung.Date = old.Date;
  rechnung.AuftragDate = old.AuftragDate;
  rechnung.LieferDate = old.LieferDate;
  rechnung.iKundennummer = old.iKundennummer;
  rechnung.Bezahlt = Cents(old.Bezahlt);
  rechnung.Porto = Cents(old.Porto);
  int next = 0;
  for (const CKelmarRechnung::Posten& p : old.posten) {
    if (p.Anzahl <= 0) continue;
    CRechnungPosten& line = rechnung.Posten[next++];
    line.Typ = CRechnungPosten::kArtikel;
    line.Name = Cut(p.Text, 38);
    line.Artikelnummer = Cut(std::to_string(p.Artikel), CRechnungPosten::kArtikelnummerSize - 1);
    line.iArtikelnummer = p.Artikel;
    line.Anzahl = p.Anzahl * 100;
    line.Geliefert = 0;
    line.Preis = Cents(p.Preis);
    line.Mwst = 2;
  }
  rechnung.Rabatt = KelmarRabatt(old);
}

int RunKelmarImport(const std::string& folder, const KelmarPorts& ports) {
  if (!plat::FileExists(KelmarPath(folder, "kelmar.exe")) &&
      Ask(ports, kWrongFolder, plat::kMbOkCancel) != plat::kIdOk)
    return 0;
  if (Ask(ports, kConfirm, plat::kMbOkCancel | plat::kMbDefButton2) != plat::kIdOk) return 0;
  // Both older files must be readable before anything current is emptied.
  const std::string kunden_path = KelmarPath(folder, "kunden.dat");
  const std::string rechnungen_path = KelmarPath(folder, "rechnung.dat");
  if (Refused(ports, kunden_path) || Refused(ports, rechnungen_path)) return 0;
  CKelmarDatei kunden, rechnungen;
  CKelmarDatei::SetupKunden(kunden, kunden_path);
  CKelmarDatei::SetupRechnungen(rechnungen, rechnungen_path);
  if (!kunden.Open()) return 0;
  if (!rechnungen.Open()) {
    kunden.Close();
    return 0;
  }
  SideFile<CAdresse> neue_kunden(g_AdressDatei);
  SideFile<CRechnung> neue_rechnungen(g_RechnungDatei);
  int torn = 0;
  Status(ports, "Übernehme Kundendaten...");
  bool stored = TakeOver(kunden, neue_kunden, TakeOverKunde, &torn);
  if (stored) {
    Status(ports, "Übernehme Rechnungen...");
    stored = TakeOver(rechnungen, neue_rechnungen, TakeOverRechnung, &torn);
  }
  kunden.Close();
  rechnungen.Close();
  if (!stored || !neue_kunden.Sync() || !neue_rechnungen.Sync()) return Abort(ports);
  g_AdressDatei.Reset();
  g_RechnungDatei.Reset();
  if (!neue_kunden.Replace()) return Abort(ports);
  // Renaming within one folder hardly fails where the first one went through.
  if (!neue_rechnungen.Replace()) {
    Status(ports, kOnlyKunden);
    return 0;
  }
  Status(ports, Closing(torn));
  return 1;
}
