// CSetupInfo: everything the installer needs to know about one installable
// product. The package builder keeps one per product in "setupinfo.dat" and
// writes the one it packs into "info.dat", which the installer reads.
//
// Stored layout (22300 bytes, little-endian, texts 1252 zero-terminated):
//       0     53  base part (Name = the product's name)
//      53      4  ErstelltAm (0 = never built)
//      57    200  Quellverzeichnis        257  200  Installationsverzeichnis
//     457    200  Bild                    657  10 x 40  Unterverzeichnis
//    1057  100 x 202  Datei: Pfad[200], Ziel (1 byte, signed), Ueberschreiben
//   21257     10  ZipName
//   21267      1  flags: bits 0, 1 carried unchanged, bit 2 Autostart,
//                 bit 3 DateiendungRegistrieren
//   21268     10  reserved bytes, carried unchanged
//   21278      5  Endung                21283  100 x 1  NurNeuere
//   21383     40  Dll                   21423  877  reserved zeros
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/datum.h"
#include "core/record.h"

// One file or folder of the product and where it goes.
struct CSetupDatei {
  static constexpr int kInstallFolder = -1;  // 0..9: subfolder n
  static constexpr int kWindowsFolder = 10;
  static constexpr int kSystemFolder = 11;

  std::string Pfad;  // source path on the maker's machine; empty = unused
  int Ziel = kInstallFolder;
  int Ueberschreiben = 1;  // 1 = replace an existing file
};

class CSetupInfo : public CNamedRecord {
 public:
  static constexpr int kSize = 22300;
  static constexpr int kSubfolders = 10;
  static constexpr int kFiles = 100;
  static constexpr int kReservedTextBytes = 10;

  CSetupInfo() { CSetupInfo::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;
  // The installer's records check and repair only Belegt and Nummer of the
  // numbered part; Extern is carried as it is.
  int IsValid() const override;
  int Repair() override;
  CDatenDatei* GetStore() const override;

  // "info.dat": exactly one record in its stored form, no store, no header. A
  // shorter file loads with the missing bytes as zeros. 0 when the file cannot be
  // opened, read or written.
  int LoadFile(const std::string& path);
  int SaveFile(const std::string& path);

  std::string GetQuellverzeichnis() const { return Quellverzeichnis; }
  std::string GetInstallationsverzeichnis() const { return Installationsverzeichnis; }
  std::string GetBild() const { return Bild; }
  std::string GetZipName() const { return ZipName; }
  // Empty for an index outside the table.
  std::string GetUnterverzeichnis(int i) const;
  std::string GetDateiPfad(int i) const;
  std::string GetEndung() const { return Endung; }
  std::string GetDll() const { return Dll; }
  // dd.mm.yyyy, empty when never built.
  std::string GetErstelltAm() const { return ErstelltAm.Format(); }

  CDatum ErstelltAm;
  std::string Quellverzeichnis;
  std::string Installationsverzeichnis;
  std::string Bild;
  std::array<std::string, kSubfolders> Unterverzeichnis;
  std::array<CSetupDatei, kFiles> Datei;
  std::string ZipName;  // the package is ZipName + ".exe"
  std::array<int, 2> ReservedFlags;
  int Autostart;
  int DateiendungRegistrieren;
  std::array<unsigned char, kReservedTextBytes> ReservedText;
  std::string Endung;  // with its leading point, e.g. ".txt"
  std::array<int, kFiles> NurNeuere;  // 1 = replace only a file not newer than the package's
  std::string Dll;  // file name of the entry to register; empty = none

 private:
  void ExchangeFlags(CRecordStream& stream);
};
