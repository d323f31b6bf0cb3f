// German cause texts of file exceptions and the message that shows them.
#include "core/file_error.h"

#include <array>

#include "core/message_sink.h"
#include "platform/msgbox_flags.h"

// Turns the numeric cause of a file exception into a German text and shows it with the file name
// as a warning. The cause is the index into the text table, so the order of the texts must follow
// the numbering of plat::FileCause. A cause outside the table still gives a text, one that carries
// its number.
std::string FileErrorText(int cause) {
  static const std::array<const char*, 15> kTexts = {
      "Keine Fehlerinformation",
      "Unbekannter Fehler",
      "Datei nicht gefunden",
      "Ungültiger Dateiname",
      "Maximale Anzahl an offenen Dateien überschritten",
      "Zugriff verweigert",
      "Ungültiges Filehandle",
      "Aktuelles Arbeitsverzeichnis kann nicht gelöscht werden",
      "Maximale Anzahl an Verzeichniseinträgen überschritten",
      "Positionszeiger konnte nicht gesetzt werden",
      "Hardwarefehler",
      "mehrere Zugriffe auf den gleichen Bereich",
      "Ein Bereich der bereits gesperrt ist, sollte noch einmal gesperrt werden",
      "Festplatte voll",
      "Zugriff hinter Dateiende",
  };
  // The sign is tested before the cast, which would make -1 a huge index. 13 gives "Festplatte
  // voll"; 15 falls through.
  if (cause >= 0 && cause < static_cast<int>(kTexts.size())) return kTexts[static_cast<std::size_t>(cause)];
  return " Diskerror : " + std::to_string(cause) + " ";
}

void ShowFileError(const std::string& file_name, plat::FileCause cause) {
  ShowStandardMessage("Der folgende Fehler ist aufgetreten:\n" + FileErrorText(static_cast<int>(cause)) + "\n" +
                          file_name,
                      plat::kMbOk | plat::kMbIconWarning);
}

void ShowFileError(const std::string& file_name, const plat::FileException& error) {
  ShowFileError(file_name, error.cause());
}
