// The single payments: one transfer or one direct debit per call, with the TAN of
// the caller's block.
#include "exports/export_api.h"
#include "hbci/hbci_dialog.h"
#include "hbci/hbci_konto.h"

namespace {

using SendFn = int (CHbciDialog::*)(CHbciKonto&, const CHbciKonto&, CHbciZahlung&);

// The amount is passed on as it stands in the block; the TAN goes through ReadSecret, which wipes
// its intermediate copy.
void ReadPayment(const HbciZahlungInfo& block, CHbciZahlung* payment) {
  payment->verwendung1 = ReadField(block.szVerwendung1);
  payment->verwendung2 = ReadField(block.szVerwendung2);
  payment->betrag = block.nBetrag;
  ReadSecret(block.szTan, sizeof block.szTan, &payment->tan);
  payment->textschluessel = ReadField(block.szTextschluessel);
}

// Both payment kinds share this path and differ only in the engine method passed as send. Own
// account, recipient and payment are checked in turn before an engine exists, so bad input never
// starts a dialog.
int SendPayment(HbciKontoInfo* own_block, const HbciKontoInfo* other_block, HbciZahlungInfo* block, SendFn send) {
  if (!block) return 0;
  // Set first, so each early return below reports the order as not executed.
  block->nStatus = CHbciZahlung::kNotExecuted;
  g_strLastError.clear();
  CHbciKonto own;
  if (!ReadKonto(own_block, true, &own) || !other_block) return 0;
  CHbciKonto other;
  // The recipient needs only bank code, account number and holder, so it is read by hand and has
  // its own check instead of ReadKonto's.
  other.bankleitzahl = ReadField(other_block->szBlz);
  other.kontonummer = ReadField(other_block->szKontonummer);
  other.inhaber = ReadField(other_block->szInhaber);
  if (!other.IsValidRecipient()) return 0;
  CHbciZahlung payment;
  ReadPayment(*block, &payment);
  if (!payment.IsValid()) {
    WriteField(block->szStatusText, "Zahlungsangaben fehlerhaft. Vorgang abgebrochen.", 498);
    return 0;
  }
  CHbciDialog engine;
  if (!engine.IsSynchronized(own) && !engine.Synchronize(own)) {
    WriteField(block->szStatusText, "Konto konnte nicht synchronisiert werden. Vorgang abgebrochen.", 498);
    g_strLastError = engine.GetErrorText();
    return 0;
  }
  const int sent = (engine.*send)(own, other, payment);
  // Copied whatever send returned, since the order's status and the call's success can differ.
  block->nStatus = payment.status;
  WriteField(block->szStatusText, payment.status_text, 498);
  // A failed dialog end after the bank took the order keeps the acceptance and
  // names the failure in the error text.
  g_strLastError = engine.GetErrorText();
  // A result of 0 can therefore come with an accepted order; callers must look at nStatus before
  // they send it again.
  return sent && engine.GetErrorText().empty() ? 1 : 0;
}

}  // namespace

KONTOWERK_EXPORT int HbciUeberweisung(HbciKontoInfo* own, HbciKontoInfo* counterparty, HbciZahlungInfo* payment) {
  return SendPayment(own, counterparty, payment, &CHbciDialog::SendTransfer);
}

KONTOWERK_EXPORT int HbciLastschrift(HbciKontoInfo* own, HbciKontoInfo* counterparty, HbciZahlungInfo* payment) {
  return SendPayment(own, counterparty, payment, &CHbciDialog::SendDebit);
}
