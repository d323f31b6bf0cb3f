// The eight pages of the settings sheet as property pages: each binds its
// controls to its part of the sheet's values and runs its own buttons.
#pragma once

#include <functional>
#include <string>

#include "output/briefpapier.h"
#include "settings/settings_pages.h"
#include "settings/settings_values.h"
#include "ui/bg_dialog.h"

class CPapierCtrl;

// The entry points to dialogs other rooms own; an empty one leaves its button
// disabled (the new password's button stays enabled and then does nothing).
struct SettingsPageDialogs {
  // Group or country entry: name and picture; true on OK.
  std::function<bool(plat::ui::Window* parent, std::string& text, int& picture)> gruppe_edit;
  // New program password: true on OK with the entry (empty: no password).
  std::function<bool(plat::ui::Window* parent, std::string& passwort)> passwort_edit;
  // Dunning level: true on OK.
  std::function<bool(plat::ui::Window* parent, int level, MahnStufeValues& m)> mahn_edit;
  // Variables dialog of the mail text: the chosen variable text; empty when cancelled.
  std::function<std::string(plat::ui::Window* parent)> variable_waehlen;
  // Bank look-up through the banking library.
  BankLookUpPort bank_look_up;
  // The account for mails without a compose window (stored at once, not with the sheet).
  std::function<void(plat::ui::Window* parent)> mail_konto;
};
// Replaces the entry points (the rooms owning the dialogs call it at start).
void SetSettingsPageDialogs(SettingsPageDialogs dialogs);
const SettingsPageDialogs& GetSettingsPageDialogs();

class CStammGruppenPage : public CBgPropertyPage {
 public:
  explicit CStammGruppenPage(GruppenPageValues& v);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;

 private:
  void Fill(int list_id);
  void Edit(int list_id);
  GruppenPageValues& v_;
};

class CStammOptionPage : public CBgPropertyPage {
 public:
  explicit CStammOptionPage(OptionPageValues& v);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  OptionPageValues& v_;
  std::string placeholder_;
};

class CStammDruckenPage : public CBgPropertyPage {
 public:
  explicit CStammDruckenPage(DruckenPageValues& v);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  void FillCombo();
  void ChooseLetterhead();
  DruckenPageValues& v_;
  int item_ = 0;
  CBriefpapier bundle_;
  CPapierCtrl* preview_ = nullptr;
};

class CStammRechnungPage : public CBgPropertyPage {
 public:
  explicit CStammRechnungPage(AgbPageValues& v);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  void Fill();
  void Edit();
  AgbPageValues& v_;
};

class CStammFelderPage : public CBgPropertyPage {
 public:
  explicit CStammFelderPage(FelderPageValues& v);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  void Fill();
  void Edit();
  FelderPageValues& v_;
};

class CStammPdfPage : public CBgPropertyPage {
 public:
  explicit CStammPdfPage(std::string& text);
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  std::string& text_;
};

class CStammMahnungPage : public CBgPropertyPage {
 public:
  explicit CStammMahnungPage(MahnungPageValues& v);
  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;

 private:
  void Fill();
  void Edit();
  MahnungPageValues& v_;
};

class CStammBankPage : public CBgPropertyPage {
 public:
  explicit CStammBankPage(BankPageValues& v);
  bool OnNotify(plat::ui::Notification& n) override;
  bool OnKillActive() override;

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  BankPageValues& v_;
  std::string last_blz_;
};

// The two small text dialogs over one text field 1008: the closing text "Text
// ändern" (171, 80 characters) and the printed label "Neue Bezeichnung" (213).
class CTextEditDlg : public CBgDlg {
 public:
  CTextEditDlg(int template_id, std::string& text, plat::ui::Window* parent);

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  std::string& text_;
};

class CSchlusstextEditDlg : public CTextEditDlg {
 public:
  CSchlusstextEditDlg(std::string& text, plat::ui::Window* parent);
};

class CRechnungFeldEdit : public CTextEditDlg {
 public:
  CRechnungFeldEdit(std::string& text, plat::ui::Window* parent);
};
