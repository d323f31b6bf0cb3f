// The online collection's dialog (190), the banking error dialog (192), their
// messages and column titles, with their ids.
#pragma once

namespace plat::ui {
class Module;
}

enum BankingResourceId : int {
  IDD_HBCI_EINZUG = 190,
  IDD_HBCI_ERROR = 192,

  IDC_HE_LISTE = 1023,
  IDC_HE_SUMME = 1024,
  IDC_HE_WARTEN = 1169,
  IDC_HE_PIN = 1197,
  IDC_HE_TAN = 1198,

  IDC_HF_TEXT = 1124,
  IDC_HF_PROTOKOLL = 1202,

  IDS_HBCI_NICHT_GELADEN = 211,
  IDS_HBCI_PIN_FALSCH = 214,
  IDS_HBCI_TAN_FALSCH = 215,
  IDS_HBCI_FEHLER = 216,
  IDS_HBCI_UEBERTRAGEN = 217,
  IDS_HBCI_NICHT_EINGEZOGEN = 218,
  IDS_HBCI_SPALTEN = 2328,  // column titles 2328 .. 2330
};

// The PIN's and the TAN's length: the PIN block carries 5 characters.
inline constexpr int kHbciPinLength = 5;
inline constexpr int kHbciTanLength = 6;

void AddBankingResources(plat::ui::Module& m);
