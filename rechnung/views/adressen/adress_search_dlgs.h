// The small dialogs of the address view: the customer search (142), the free
// search (184) with its result list (185) and the panel configuration (156).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/bg_dialog.h"
#include "views/adressen/adress_view_model.h"
#include "views/adressen/kunden_suche.h"

// Declares the dialogs with which the address view finds a customer or sets up its fields.
// CSuchenDlg, CFreiSuchenDlg and CKundenAnsichtDlg are opened through a static Run, while
// CSuchenAuswahlDlg is run by its caller, who then asks Chosen. Control ids count within one
// dialog only and may repeat: 1124 is the search term and also the twelfth combo of the
// configuration, 1113 + 11.
enum AdressSuchId : int {
  IDD_SUCHEN = 142,
  IDD_FREI_SUCHEN = 184,
  IDD_SUCHEN_AUSWAHL = 185,
  IDD_KUNDENANSICHT = 156,
  IDC_SUCHEN_LISTE = 1023,
  IDC_FREI_BEGRIFF = 1124,
  IDC_ANSICHT_ERSTES = 1113,  // 14 combo boxes 1113 .. 1126
};

class CSuchenDlg : public CBgDlg {
 public:
  explicit CSuchenDlg(plat::ui::Window* parent);
  // The customer chosen, or -1 when cancelled.
  static std::int32_t Run(plat::ui::Window* parent);
  std::int32_t Found() const { return found_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::int32_t found_ = -1;
};

class CSuchenAuswahlDlg : public CBgDlg {
 public:
  CSuchenAuswahlDlg(std::vector<KundenTreffer> hits, plat::ui::Window* parent);
  std::int32_t Chosen() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnNotify(plat::ui::Notification& n) override;

 private:
  std::vector<KundenTreffer> hits_;
  // Stays -1 until an entry is confirmed.
  std::int32_t chosen_ = -1;
};

class CFreiSuchenDlg : public CBgDlg {
 public:
  explicit CFreiSuchenDlg(plat::ui::Window* parent);
  static std::int32_t Run(plat::ui::Window* parent);
  std::int32_t Found() const { return found_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  // Filled from the settings on construction and from the field on OK.
  std::string term_;
  std::int32_t found_ = -1;
};

class CKundenAnsichtDlg : public CBgDlg {
 public:
  CKundenAnsichtDlg(std::array<int, CAdressViewModel::kRows>& kinds, plat::ui::Window* parent);
  // 1 when confirmed; the kinds then hold the choice.
  static int Run(std::array<int, CAdressViewModel::kRows>& kinds, plat::ui::Window* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  // Refers to the caller's array, which must outlive the dialog.
  std::array<int, CAdressViewModel::kRows>& kinds_;
};
