// The program-wide commands of menu 128 that the views' menus and toolbars
// carry; the main window handles them.
#pragma once

enum MainFrameCommand : int {
  ID_ZURUECK = 32773,
  ID_EINSTELLUNGEN = 32784,
  ID_HANDBUCH = 32921,
  ID_ABSCHLIESSEN = 32924,
  ID_DATEN_SICHERN = 32976,
  ID_DATEN_WIEDERHERSTELLEN = 32978,
  ID_BILDSCHIRMLOGO = 32985,
  ID_DATENUEBERNAHME = 32875,
  ID_INFO = 57664,
  ID_APP_EXIT = 57665,
};
