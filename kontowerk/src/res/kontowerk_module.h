// The banking library's resources: the templates of its dialogs, the image
// strip of the account list and its string table, in one module that the
// library's dialogs load from.
#pragma once

#include <string>

#include "platform/ui/resources.h"

enum KontowerkResourceId : int {
  IDD_TAN = 9,
  IDD_KONTEN = 1002,
  IDD_KONTO_EDIT = 1006,
  IDD_PIN = 1007,
  IDD_MELDUNG = 1008,
  IDD_UMSATZ = 1009,
  IDD_ZEITRAUM = 1010,
  IDB_KONTEN_IMAGES = 1004,
};

// Controls of the account manager (1002).
enum KontenControlId : int {
  IDC_KONTEN_HEAD = 1002, IDC_KONTEN_LIST = 1003, IDC_KONTO_NEU = 1004, IDC_KONTO_AENDERN = 1005,
  IDC_KONTO_LOESCHEN = 1006, IDC_KONTO_UMSAETZE = 1007, IDC_KONTO_SYNC = 1008, IDC_ALLE_AKTUALISIEREN = 1009,
  IDC_KONTEN_NOTE_SYNC = 1010, IDC_KONTEN_NOTE_UMSATZ = 1011, IDC_KONTEN_NOTE_ALLE = 1012,
};

// Controls of the account data dialog (1006).
enum KontoEditControlId : int {
  IDC_EDIT_BLZ = 1007, IDC_EDIT_KONTONUMMER = 1009, IDC_EDIT_INHABER = 1010, IDC_EDIT_BENUTZER = 1011,
  IDC_EDIT_URL = 1012, IDC_EDIT_BANK = 1013, IDC_EDIT_NAME = 1015, IDC_EDIT_PIN = 1019, IDC_EDIT_ONLINE = 1024,
  IDC_EDIT_AUSZUEGE_AB = 1026, IDC_EDIT_KUNDEN_ID = 1029,
};

// Controls of the PIN (1007), TAN (9), message (1008), statement (1009) and
// period (1010) dialogs.
enum SmallDialogControlId : int {
  IDC_PIN_EDIT = 1011, IDC_PIN_BANK = 1013, IDC_PIN_KONTONUMMER = 1014, IDC_PIN_NAME = 1015, IDC_PIN_BLZ = 1016,
  IDC_TAN_EDIT = 1000, IDC_TAN_BLZ = 1007, IDC_TAN_KONTO = 1009, IDC_TAN_INHABER = 1010, IDC_TAN_GESAMT = 1011,
  IDC_TAN_NOTE = 1012,
  IDC_MELDUNG_PROTOKOLL = 1007, IDC_MELDUNG_TEXT = 1012,
  IDC_UMSATZ_LIST = 1003, IDC_UMSATZ_HEADER = 1013, IDC_UMSATZ_DRUCKEN = 1014, IDC_UMSATZ_ZEITRAUM = 1015,
  IDC_ZEITRAUM_BEGINN = 1026, IDC_ZEITRAUM_ENDE = 1027,
};

const plat::ui::Module& KontowerkModule();
// A string of the library's table; empty when it has none of that id.
std::string KontowerkString(int id);
// The string with its first "%s" replaced by value.
std::string KontowerkString(int id, const std::string& value);
