// Answer readers. Order segments are found through the return-code segment "HIRMS"
// whose reference is the number the builder stored under the order's name.
#include "hbci/answer_readers.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "hbci/balance_amount.h"
#include "hbci/envelope.h"
#include "hbci/mem_file.h"
#include "hbci/protocol_log.h"
#include "hbci/segment_reader.h"
#include "hbci/variable_store.h"
#include "platform/codec.h"

namespace {

// Unwraps, logs and reads the inner message of an answer.
bool ReadInner(MemFile& answer, CHbciVariableStore& store, CHbciMessage& message) {
  MemFile inner;
  if (!UnwrapAnswer(answer, inner, store)) return false;
  LogLine("\n\nANTWORT VON BANK\n--------------------\n");
  LogMessage(inner, "", "");
  CHbciSegmentReader reader(inner);
  return reader.ReadMessage(message) == 1;
}

// The message-level return code into "rueckmeldungcode" and "rueckmeldungtext".
bool TakeMessageCode(const CHbciMessage& message, CHbciVariableStore& store) {
  const CHbciSegment* hirmg = message.Find("HIRMG");
  if (!hirmg) return false;
  store.Get("rueckmeldungcode").SetText(hirmg->GetElement(1, 1).Text());
  store.Get("rueckmeldungtext").SetText(hirmg->GetElement(1, 3).Text());
  return true;
}

bool ReadAndTakeCode(MemFile& answer, CHbciVariableStore& store, CHbciMessage& message) {
  return ReadInner(answer, store, message) && TakeMessageCode(message, store);
}

// The return-code segment that refers to the order segment stored under that name.
const CHbciSegment* OrderReturn(const CHbciMessage& message, CHbciVariableStore& store, const char* order) {
  return message.Find("HIRMS", store.Find(order).IntValue());
}

int FirstCode(const CHbciSegment& hirms) { return hirms.GetElement(1, 1).IntValue(); }

// The return-code element (1..19) of the segment that holds the code; 0 when none.
int CodeElement(const CHbciSegment* returns, std::string_view code) {
  if (!returns) return 0;
  for (int d = 1; d <= 19 && returns->HasElement(d, 1); ++d) {
    if (returns->GetElement(d, 1).Text() == code) return d;
  }
  return 0;
}

bool MessageCodeStartsWith(CHbciVariableStore& store, char digit) {
  const std::string& code = store.Find("rueckmeldungcode").Text();
  return !code.empty() && code[0] == digit;
}

void TakeErrorText(const CHbciSegment& hirms, CHbciVariableStore& store) {
  store.Get("fehlercode").SetText(hirms.GetElement(1, 1).Text());
  store.Get("fehlermeldung").SetText(hirms.GetElement(1, 3).Text());
}

// First value of a bank limit segment's parameter group, when the segment exists.
void TakeLimit(const CHbciMessage& message, const char* segment, CHbciVariableStore& store, const char* var) {
  if (const CHbciSegment* s = message.Find(segment)) store.Get(var).SetInt(s->GetElement(3, 1).IntValue());
}

// 4 when the bank's highest version of the segment is exactly 4, else 5.
void TakeVersion(const CHbciMessage& message, std::string_view segment, CHbciVariableStore& store,
                 const char* var) {
  int highest = 0;
  for (const CHbciSegment& s : message.Segments()) {
    if (plat::EqualsNoCase(s.name, segment)) highest = std::max(highest, s.version);
  }
  store.Get(var).SetInt(highest == 4 ? 4 : 5);
}

// The last return code 3920 of any "HIRMS" gives the security function to use.
void TakeSecurityFunction(const CHbciMessage& message, CHbciVariableStore& store) {
  for (const CHbciSegment& s : message.Segments()) {
    if (!plat::EqualsNoCase(s.name, "HIRMS")) continue;
    for (int d = 1; d <= 19 && s.HasElement(d, 1); ++d) {
      if (s.GetElement(d, 1).Text() != "3920") continue;
      int function = s.GetElement(d, 4).IntValue();
      store.Get("newitan").SetInt(function >= 900 && function <= 997 ? function : 999);
    }
  }
}

// What the init reader does once the message-level code is known.
int EvaluateInitCode(const CHbciMessage& message, CHbciVariableStore& store) {
  const CHbciSegment* sync_return = OrderReturn(message, store, "HKSYN");
  if (store.Find("rueckmeldungcode").IntValue() >= 9000) {
    const CHbciSegment* hirms = sync_return ? sync_return : message.Find("HIRMS");
    if (hirms) TakeErrorText(*hirms, store);
    return 1;
  }
  const CHbciSegment* hisyn = message.Find("HISYN");
  if (hisyn) store.Get("kundensystemid").SetText(hisyn->GetElement(1, 1).Text());
  const std::string& system_id = store.Find("kundensystemid").Text();
  if (!system_id.empty() && system_id != "0") return 1;
  if (!hisyn) return 0;
  // No customer system id: the bank's text for the synchronisation says why.
  if (sync_return) TakeErrorText(*sync_return, store);
  return 1;
}

// Error text of a rejected order: the "HIRMS" of the order when its code is an error.
void TakeOrderError(const CHbciMessage& message, CHbciVariableStore& store, const char* order) {
  const CHbciSegment* hirms = OrderReturn(message, store, order);
  if (hirms && FirstCode(*hirms) >= 9000) TakeErrorText(*hirms, store);
}

// Common part of the payment readers; with_items also takes the rejected items.
int ParsePaymentAnswer(MemFile& answer, CHbciVariableStore& store, const char* order, bool with_items) {
  CHbciMessage message;
  if (!ReadAndTakeCode(answer, store, message)) return 0;
  if (MessageCodeStartsWith(store, '9')) {
    TakeOrderError(message, store, order);
    return 1;
  }
  const CHbciSegment* hirms = OrderReturn(message, store, order);
  if (!hirms) return 1;
  store.Get("statuscode").SetText(hirms->GetElement(1, 1).Text());
  store.Get("statusmeldung").SetText(hirms->GetElement(1, 3).Text());
  const std::string& status = store.Find("statuscode").Text();
  if (with_items && (status == "3210" || status == "3220")) {
    store.Get("fehlerposten").SetText(hirms->GetElement(1, 4).Text());
  }
  return 1;
}

}  // namespace

int ParseAnswer(MemFile& answer, CHbciVariableStore& store) {
  CHbciMessage message;
  return ReadAndTakeCode(answer, store, message) ? 1 : 0;
}

int ParseDialogEndAnswer(MemFile& answer, CHbciVariableStore& store) { return ParseAnswer(answer, store); }

int ParseInitAnswer(MemFile& answer, CHbciVariableStore& store) {
  CHbciMessage message;
  if (!ReadInner(answer, store, message)) return 0;
  TakeLimit(message, "HISLAS", store, "maxsammellastschrift");
  TakeLimit(message, "HISUBS", store, "maxsammelueberweisung");
  TakeLimit(message, "HIUEBS", store, "maxverwendung");
  TakeVersion(message, "HISALS", store, "hksalversion");
  TakeVersion(message, "HIKAZS", store, "hkkazversion");
  TakeVersion(message, "HISLAS", store, "hklasversion");
  TakeSecurityFunction(message, store);
  if (!TakeMessageCode(message, store)) return 0;
  return EvaluateInitCode(message, store);
}

int ParseBalanceAnswer(MemFile& answer, CHbciVariableStore& store) {
  CHbciMessage message;
  if (!ReadAndTakeCode(answer, store, message)) return 0;
  if (MessageCodeStartsWith(store, '9')) {
    TakeOrderError(message, store, "HKSAL");
    return 1;
  }
  const CHbciSegment* hisal = message.Find("HISAL", store.Find("HKSAL").IntValue());
  if (!hisal) return 0;
  int32_t booked = 0;
  if (!ParseBalanceAmount(hisal->GetElement(4, 1).Text(), hisal->GetElement(4, 2).Text(), &booked)) return 0;
  store.Get("saldogebucht").SetInt(booked);
  store.Get("saldovorgemerkt").SetInt(0);
  int32_t pending = 0;
  if (hisal->HasElement(5, 1) &&
      ParseBalanceAmount(hisal->GetElement(5, 1).Text(), hisal->GetElement(5, 2).Text(), &pending)) {
    store.Get("saldovorgemerkt").SetInt(pending);
  }
  return 1;
}

int ParseStatementAnswer(MemFile& answer, CHbciVariableStore& store) {
  CHbciMessage message;
  if (!ReadAndTakeCode(answer, store, message)) return 0;
  if (MessageCodeStartsWith(store, '9')) {
    TakeOrderError(message, store, "HKKAZ");
    return 1;
  }
  // The continuation point comes with code 3040, wherever it stands among the
  // order's codes and whatever the message-level class.
  const CHbciSegment* hirms = OrderReturn(message, store, "HKKAZ");
  const int more = CodeElement(hirms, "3040");
  store.Get("aufsetzpunkt").SetText(more ? hirms->GetElement(more, 4).Text() : "");
  const CHbciSegment* hikaz = message.Find("HIKAZ", store.Find("HKKAZ").IntValue());
  if (!hikaz) {
    // 3010: the bank has no entries for the period, which is an answer too.
    if (!CodeElement(hirms, "3010") && !CodeElement(message.Find("HIRMG"), "3010")) return 0;
    store.Get("umsatz").SetText("");
    return 1;
  }
  const CHbciVariable& booked = hikaz->GetElement(1, 1);
  if (booked.Kind() == CHbciVariable::kBinary) store.Get("umsatz").SetBinary(booked.Binary());
  else store.Get("umsatz").SetText("");
  return 1;
}

int ParseTransferAnswer(MemFile& answer, CHbciVariableStore& store) {
  return ParsePaymentAnswer(answer, store, "HKUEB", false);
}

int ParseDebitAnswer(MemFile& answer, CHbciVariableStore& store) {
  return ParsePaymentAnswer(answer, store, "HKLAS", false);
}

int ParseCollectiveTransferAnswer(MemFile& answer, CHbciVariableStore& store) {
  return ParsePaymentAnswer(answer, store, "HKSUB", true);
}

int ParseCollectiveDebitAnswer(MemFile& answer, CHbciVariableStore& store) {
  return ParsePaymentAnswer(answer, store, "HKSLA", true);
}
