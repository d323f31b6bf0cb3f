// The payment launchers: pay a document, change a payment, the document's sheet.
#include "dialogs/zahlungen/zahlung_dialogs.h"

#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "dialogs/zahlungen/storno.h"
#include "dialogs/zahlungen/zahlung_edit_model.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "dialogs/zahlungen/zahlungen_sheet.h"

// Puts a model between the user and the record: the dialog or sheet edits the model, and its
// values go back once it has closed. Paying appends the payment first, then saves the document,
// and deletes the payment again if that save fails. The other launchers leave saving the passed
// object to the caller.
int PayRechnung(CRechnung& rechnung, plat::ui::Window* parent) {
  CKundenZahlung z;
  z.SetName("Manuelle Zahlung");
  const std::int32_t offen = rechnung.GetOffenGesamt();
  z.Betrag = offen;
  CZahlungEditModel model(z, offen, rechnung.Mahngeb);
  if (GetZahlungPorts().edit_zahlung(model, parent) != 1) return 0;
  CKundenZahlung neu = model.werte;
  neu.Nummer = rechnung.Nummer;
  neu.Extern = rechnung.iKundennummer;
  if (!neu.Append()) return 0;
  // The payment is in its file first; the document's save decides whether it stays.
  const std::int32_t bezahlt = rechnung.Bezahlt;
  AddBezahlt(rechnung.Bezahlt, neu.Betrag);
  if (rechnung.Save()) return 1;
  // Restored from the copy and not by subtracting, since AddBezahlt may have clamped the sum.
  rechnung.Bezahlt = bezahlt;
  neu.Delete(-1);
  return -1;
}

int EditKundenZahlung(CKundenZahlung& zahlung, plat::ui::Window* parent) {
  CZahlungEditModel model(zahlung);
  if (GetZahlungPorts().edit_zahlung(model, parent) != 1) return 0;
  // These four fields alone are copied, so the payment keeps its own document, customer and record
  // numbers.
  zahlung.Date = model.werte.Date;
  zahlung.SetName(model.werte.GetName());
  zahlung.Betrag = model.werte.Betrag;
  zahlung.Zahlart = model.werte.Zahlart;
  return 1;
}

int EditPaymentsAndDunning(CRechnung& rechnung, plat::ui::Window* parent, int start_page) {
  CZahlungenSheet sheet(rechnung);
  const bool ok = GetZahlungPorts().sheet(sheet, parent, start_page) == 1;
  // Finish also runs after Cancel, because payments changed in the sheet are already stored.
  return sheet.Finish(rechnung, ok);
}

int ShowDunning(CRechnung& rechnung, plat::ui::Window* parent) { return EditPaymentsAndDunning(rechnung, parent, 1); }
