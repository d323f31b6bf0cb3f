// What the account data dialog does without its window: the values it shows,
// the bank look-up on leaving the bank code, the copy of the account number
// into empty ids of a new account, and the checks of OK in their order.
#pragma once

#include <string>

#include "core/datum.h"

struct KontoEditValues {
  std::string Blz;
  std::string Kontonummer;
  std::string Inhaber;
  std::string Benutzerkennung;
  std::string Url;
  std::string Name;
  std::string Bank;
  std::string Pin;
  int Online = 1;
  CDatum AuszuegeAb;  // the first day of the current month in a new dialog
  std::string KundenId;
};

class CKontoEditModel {
 public:
  CKontoEditModel();
  ~CKontoEditModel();
  CKontoEditModel(const CKontoEditModel&) = delete;
  CKontoEditModel& operator=(const CKontoEditModel&) = delete;

  // Keeps the bank code and PIN the dialog opens with.
  void Open();
  // Leaving the bank-code field: a new code of 8 characters takes server address
  // and bank name from the bank directory. True when a value changed.
  bool LeaveBlz();
  // Leaving the account-number field: a new account with both ids empty takes
  // the number as both. True when a value changed.
  bool LeaveKontonummer();
  // The checks of OK: 0 when they pass, else the id of the field to correct
  // (the message was shown; a refused PIN question has emptied the PIN).
  int CheckOk();
  // Overwrites the PINs the model holds.
  void WipePins();

  KontoEditValues v;
  int IstNeu = 0;
  std::string AlteBlz;
  std::string AltePin;
};
