// Templates (dialog units, top of the Z order first) and strings of the online
// collection and the banking error dialog.
#include "banking/banking_resources.h"

#include <string>

#include "platform/ui/resources.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::ControlTemplate;
using plat::ui::DialogTemplate;

// Registers two dialog templates and a table of strings with the module passed in. Small helpers
// fill the positional control records, and the template functions arrange them into dialogs. The
// ids from the header are the only link between these records and the code that finds controls and
// loads texts, so an entry left out here shows up only at run time.
constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;

ControlTemplate Owner(int id, const std::string& text, int x, int y, int cx, int cy) {
  // No style bits are set, so these texts are not tab stops.
  return {ControlKind::kOwnerDrawButton, id, text, x, y, cx, cy, 0, 0, 0};
}
ControlTemplate Push(int id, const char* text, int x, int y, int cx, ControlKind kind = ControlKind::kPushButton) {
  // All buttons share the height 14 and the tab stop; callers pass the default kind just for the
  // button that Enter should press.
  return {kind, id, text, x, y, cx, 14, kTab, 0, 0};
}
ControlTemplate Entry(int id, int x, int y, int limit, std::uint32_t style) {
  // The last value limits the typed length. It comes from the same constants that CheckEntries
  // compares with, 5 for the PIN and 6 for the TAN.
  return {ControlKind::kEdit, id, "", x, y, 50, 12, style | plat::ui::kStyleBorder | kTab, 0, limit};
}

DialogTemplate EinzugTemplate() {
  DialogTemplate t{IDD_HBCI_EINZUG, "Online-Lastschrifteinzug", 320, 252, "MS Sans Serif", 8, 0, {}};
  // The order here is the Z order, so the Tab key goes from the list to PIN, TAN, OK and
  // Abbrechen. The sum bar starts at y 143, exactly where the list ends (39 + 104), so the two
  // must be moved together. The wait notice is created hidden and the dialog shows it by its id
  // during the transmission. Texts that are not looked up carry the id -1.
  t.controls = {
      Owner(-1, "<head><b> Online-Lastschrifteinzug", 7, 7, 306, 14),
      Owner(-1, "<text>Die folgenden Lastschriften werden online eingezogen:", 7, 27, 306, 10),
      {ControlKind::kListView, IDC_HE_LISTE, "", 7, 39, 306, 104,
       plat::ui::kListViewShowSelAlways | plat::ui::kStyleBorder | kTab, 0, 0},
      {ControlKind::kStaticText, IDC_HE_SUMME, "", 7, 143, 306, 12, 0, 0, 0},
      Owner(-1, "<text>Bitte geben Sie die PIN-Nummer für Ihr Konto ein:", 7, 165, 240, 10),
      Entry(IDC_HE_PIN, 263, 164, kHbciPinLength, plat::ui::kEditPassword | plat::ui::kEditAutoHScroll),
      Owner(-1, "<text>Bitte geben Sie eine gültige TAN für den Lastschrifteinzug ein:", 7, 181, 250, 10),
      Entry(IDC_HE_TAN, 263, 180, kHbciTanLength, plat::ui::kEditAutoHScroll),
      {ControlKind::kOwnerDrawButton, IDC_HE_WARTEN,
       "<html><strong>Lastschriften werden übertragen. Dieser Vorgang kann einige Minuten in Anspruch nehmen...", 7,
       199, 306, 22, plat::ui::kStyleHidden, 0, 0},
      Push(1, "OK", 207, 231, 50, ControlKind::kDefPushButton),
      Push(2, "Abbrechen", 263, 231, 50),
  };
  return t;
}

DialogTemplate ErrorTemplate() {
  DialogTemplate t{IDD_HBCI_ERROR, "HBCI-Fehler", 280, 170, "MS Sans Serif", 8, 0, {}};
  // The text control starts with a bare "<html>" because CHbciErrorDlg puts the full message in
  // when it opens. The protocol button is handled in that class's OnCommand without ending the
  // dialog.
  t.controls = {
      Owner(-1, "<head><b> Fehler beim Onlinebanking", 7, 7, 266, 14),
      Owner(IDC_HF_TEXT, "<html>", 7, 27, 266, 114),
      Push(IDC_HF_PROTOKOLL, "&Protokoll anzeigen", 7, 149, 80),
      Push(1, "&Schliessen", 213, 149, 60, ControlKind::kDefPushButton),
  };
  return t;
}

// IDS_HBCI_FEHLER must keep its %s, where HbciErrorText inserts the bank's text at the first
// match, and IDS_HBCI_NICHT_EINGEZOGEN its %d for the number of debits not collected. The column
// titles must stay consecutive, since the model loads IDS_HBCI_SPALTEN plus 0, 1 and 2.
constexpr struct {
  int id;
  const char* text;
} kStrings[] = {
    {IDS_HBCI_NICHT_GELADEN,
     "<strong>Systemvorraussetzungen nicht erfüllt</strong><br>Das Onlinebanking-Modul konnte nicht geladen werden. "
     "Bitte prüfen Sie, ob die Mindestanforderungen durch Ihr System erfüllt werden. Die Onlinebanking-Bibliothek "
     "konnte nicht aus dem Programmordner geladen werden."},
    {IDS_HBCI_PIN_FALSCH,
     "<strong>PIN falsch</strong><br>Die eingegebene Pin-Nummer ist nicht korrekt. Bitte geben Sie den korrekten Pin "
     "an."},
    {IDS_HBCI_TAN_FALSCH,
     "<strong>TAN falsch</strong><br>Die eingegebene TAN ist nicht korrekt. Bitte geben Sie eine korrekte TAN ein "
     "(6-stellig)."},
    {IDS_HBCI_FEHLER,
     "<strong>Fehler beim HBCI-Banking</strong><br>Beim Onlinebanking ist ein Fehler aufgetreten, die Bank hat "
     "folgendes zurückgemeldet:<br><br><red><strong>%s</strong></red><br><br>Um das Protokoll einzusehen, klicken "
     "Sie auf \"Protokoll anzeigen\"."},
    {IDS_HBCI_UEBERTRAGEN,
     "<strong>Lastschriften erfolgreich übertragen</strong><br>Die Lastschriften wurden erfolgreich an den "
     "Bankrechner übertragen."},
    {IDS_HBCI_NICHT_EINGEZOGEN,
     "<strong>Lastschriften (teilweise) nicht eingezogen</strong><br>%d Lastschriften konnten nicht erfolgreich "
     "eingezogen werden."},
    {IDS_HBCI_SPALTEN, "Kunde/Kontoinh."},
    {IDS_HBCI_SPALTEN + 1, "Verwendungszweck"},
    {IDS_HBCI_SPALTEN + 2, "Betrag"},
};

}  // namespace

void AddBankingResources(plat::ui::Module& m) {
  m.AddDialog(EinzugTemplate());
  m.AddDialog(ErrorTemplate());
  for (const auto& s : kStrings) m.AddString(s.id, s.text);
}
