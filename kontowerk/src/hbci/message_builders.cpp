// Message templates. Dialog messages sign with the security function in "itan"
// and the security date and time; orders sign with 999 and carry the TAN.
#include "hbci/message_builders.h"

#include <string>

#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/template_expand.h"
#include "hbci/variable_store.h"

namespace {

// Builds the dialog and order messages from text templates. Each builder sets its numbering
// variables in the store and joins the segments; Build then fills the placeholders from that store
// and wraps the result in the envelope. Segment numbers stand fixed in the text, while "segmentnr"
// numbers the message end the envelope adds, so it must follow the last segment here. Account, PIN
// and signature values must be in the store before a builder runs.
const std::string kDialogSignatureHead =
    "HNSHK:2:3+<itan>+1+1+1+1::<kundensystemid>+<signaturid>+<zeitstempel>+1:999:1+6:10:16+280:"
    "<bankleitzahl>:<benutzerkennung>:S:0:0'";
const std::string kOrderSignatureHead =
    "HNSHK:2:3+999+1+1+1+1::<kundensystemid>+<signaturid>+1+1:999:1+6:10:16+280:"
    "<bankleitzahl>:<benutzerkennung>:S:0:0'";
const std::string kIdentification =
    "HKIDN:3:2+280:<bankleitzahl>+<kundenid>+<kundensystemid>+1'"
    "HKVVB:4:2+<bpdversion>+<updversion>+0+<apiname>+<apiversion>'";
// The two colons leave an empty element after the account number; the version 4 segments that name
// an account write a single colon instead.
const std::string kOrderAccount = "<kontonummer>::280:<bankleitzahl>";
const std::string kPayment =
    "+<empfaengerkto>::280:<empfaengerblz>+<empfaengername>++<betrag>:EUR+<textschluessel>+"
    "<textschluesselerw>+<verwendung1>:<verwendung2>'";
// Number 4 fits only messages with a single segment, number 3, between signature head and trailer.
const std::string kDialogTrailer = "HNSHA:4:1+1++<pin>'";
const std::string kOrderTrailer = "HNSHA:4:1+1++<pin>:<tan>'";

// When the expansion fails, out keeps its former content, because only WrapMessage empties it.
int Build(const std::string& templ, CHbciVariableStore& store, MemFile& out) {
  MemFile inner;
  if (!ExpandTemplate(templ, store, inner)) return 0;
  return WrapMessage(inner, store, out);
}

// Presets the message-end segment number and the number of the order segment.
void PresetOrder(CHbciVariableStore& store, const char* segment) {
  // The envelope's head is 1, the signature head 2, the order 3 and the trailer 4, which leaves 5
  // for the message end.
  store.Get("segmentnr").SetInt(5);
  store.Get(segment).SetInt(3);
}

// The dialog id is "0" until UnwrapAnswer stores the one from the bank's answer. Later messages
// take the message number as the store holds it, since no other builder sets it.
void PresetFirstMessage(CHbciVariableStore& store, int segmentnr) {
  store.Get("nachrichtnr").SetInt(1);
  store.Get("segmentnr").SetInt(segmentnr);
  store.Get("dialogid").SetText("0");
}

bool IsVersion4(CHbciVariableStore& store, const char* name) { return store.Find(name).IntValue() == 4; }

}  // namespace

int BuildDialogInit(CHbciVariableStore& store, MemFile& out) {
  PresetFirstMessage(store, 6);
  return Build(kDialogSignatureHead + kIdentification + "HNSHA:5:1+1++<pin>'", store, out);
}

// The extra segment takes number 5 and moves the trailer to 6 and the message end to 7, so the
// shared trailer text does not fit.
int BuildSynchronization(CHbciVariableStore& store, MemFile& out) {
  PresetFirstMessage(store, 7);
  store.Get("HKSYN").SetInt(5);
  return Build(kDialogSignatureHead + kIdentification + "HKSYN:5:2+0'HNSHA:6:1+1++<pin>'", store, out);
}

// Needs the dialog id from the bank's answer still in the store, as it goes into both the order
// segment and the message head.
int BuildDialogEnd(CHbciVariableStore& store, MemFile& out) {
  store.Get("segmentnr").SetInt(5);
  return Build(kDialogSignatureHead + "HKEND:3:1+<dialogid>'" + kDialogTrailer, store, out);
}

int BuildBalanceRequest(CHbciVariableStore& store, MemFile& out) {
  PresetOrder(store, "HKSAL");
  // Any stored version other than 4, also a missing or zero one, selects the version 5 form.
  std::string order = IsVersion4(store, "hksalversion") ? "HKSAL:3:4+<kontonummer>:280:<bankleitzahl>+N'"
                                                        : "HKSAL:3:5+" + kOrderAccount + "+N'";
  return Build(kDialogSignatureHead + order + kDialogTrailer, store, out);
}

// An end date is sent only together with a start date. Version 4 leaves the element before the
// dates empty where version 5 has "N".
int BuildStatementRequest(CHbciVariableStore& store, MemFile& out) {
  PresetOrder(store, "HKKAZ");
  std::string templ = kDialogSignatureHead;
  templ += IsVersion4(store, "hkkazversion") ? "HKKAZ:3:4+<kontonummer>:280:<bankleitzahl>+"
                                             : "HKKAZ:3:5+" + kOrderAccount + "+N";
  bool from = !store.Find("umsatzvon").Text().empty();
  bool to = !store.Find("umsatzbis").Text().empty();
  bool point = !store.Find("aufsetzpunkt").Text().empty();
  if (from) {
    templ += "+<umsatzvon>";
    if (to) templ += "+<umsatzbis>";
    else if (point) templ += "+";
  } else if (point) {
    templ += "++";
  }
  // The pluses added above keep this value in the fourth place after the "N" element: with a start
  // date alone the text is "+<umsatzvon>+++<aufsetzpunkt>", with no dates "++++<aufsetzpunkt>".
  if (point) templ += "++<aufsetzpunkt>";
  templ += "'" + kDialogTrailer;
  return Build(templ, store, out);
}

int BuildTransfer(CHbciVariableStore& store, MemFile& out) {
  PresetOrder(store, "HKUEB");
  return Build(kOrderSignatureHead + "HKUEB:3:4+" + kOrderAccount + kPayment + kOrderTrailer, store, out);
}

int BuildDebit(CHbciVariableStore& store, MemFile& out) {
  PresetOrder(store, "HKLAS");
  return Build(kOrderSignatureHead + "HKLAS:3:4+" + kOrderAccount + kPayment + kOrderTrailer, store, out);
}

int BuildCollectiveTransfer(CHbciVariableStore& store, MemFile& out) {
  PresetOrder(store, "HKSUB");
  return Build(kOrderSignatureHead + "HKSUB:3:5+" + kOrderAccount + "+<dtaus>'" + kOrderTrailer, store, out);
}

int BuildCollectiveDebit(CHbciVariableStore& store, MemFile& out) {
  PresetOrder(store, "HKSLA");
  // The version 4 form carries the payment file alone, without the order account.
  std::string order = IsVersion4(store, "hklasversion") ? "HKSLA:3:4+<dtaus>'"
                                                        : "HKSLA:3:5+" + kOrderAccount + "+<dtaus>'";
  return Build(kOrderSignatureHead + order + kOrderTrailer, store, out);
}
