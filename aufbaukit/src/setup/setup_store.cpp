// Paths of the installer's stores and the table object of "setupinfo.dat".
#include "setup/setup_store.h"

#include "core/data_path.h"
#include "core/message_sink.h"
#include "core/record_stream.h"
#include "platform/msgbox_flags.h"
#include "setup/setup_info.h"

// Gives each store its place on disk and binds the table object to its file. The path mode fixed
// in the constructor picks the folder: with kDataSet, "setupinfo.dat" lies at
// "data0/setupinfo.dat" below the program folder.
std::string CSetupDatenDatei::GetPath() const {
  switch (path_mode_) {
    case kDataSet: return GetProgramDir() + "data" + std::to_string(kDataSetNumber) + "/" + GetFileName();
    case kGlobal: return GetProgramDir() + "global/" + GetFileName();
    default: return GetFileName();
  }
}

void CSetupDatenDatei::SetupWithPath(CRecord& prototype, int buffer_size, const std::string& file_name, int keep,
                                     int append_at_end) {
  // Storing the prototype into a scratch stream serves only to measure it: the end position is the
  // record's real size.
  CRecordStream probe(buffer_size, CRecordStream::kStore);
  prototype.Serialize(probe);
  const int expected = GetControlSize();
  const int measured = probe.GetPosition();
  // The store's own check names only the file; this one names where it lies.
  SetControlSize(measured);
  Setup(prototype, buffer_size, file_name, keep, append_at_end);
  // Puts the declared size back once Setup has run with the measured one.
  SetControlSize(expected);
  if (measured == expected) return;
  ShowStandardMessage("WARNUNG!!\nControlSize stimmt nicht überein.\nSize=" + std::to_string(measured) +
                          " ControlSize=" + std::to_string(expected) + "\nDaten können beschädigt werden!!Datei " +
                          GetPath(),
                      plat::kMbOk);
}

CSetupInfoDatei::CSetupInfoDatei() : CSetupDatenDatei(kDataSet) {
  SetControlSize(CSetupInfo::kSize);
  CSetupInfo prototype;
  SetupWithPath(prototype, 23244, "setupinfo.dat", 1, 1);
}

// Constructed with the program's globals, so a size warning can appear before main runs.
CSetupInfoDatei g_SetupInfoDatei;
