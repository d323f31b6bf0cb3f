// Module 11, the customer list (template 199, menu 197, toolbar 197): the
// list and its row count bound to the customer-list model; the list options
// (template 200) and the mass-mail dialog (216).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/app.h"
#include "ui/bg_dialog.h"
#include "views/bg_view_dlg.h"
#include "views/kundenliste/liste_model.h"

class CMarkupListCtrl;
class CListFooterCtrl;

enum ListeViewId : int {
  IDD_LISTE = 199,
  IDR_LISTE_MENU = 197,
  IDR_LISTE_KONTEXT = 198,
  IDR_LISTE_EXPORT = 163,
  IDD_LISTEN_OPTION = 200,
  IDD_RUNDMAIL = 216,
  IDC_LISTE_LIST = 1023,
  IDC_LISTE_FOOTER = 1024,
  IDC_LO_FILTER = 1216,
  IDC_LO_GRUPPEN = 1140,
  IDC_LO_LAND = 1012,
  IDC_LO_SPALTEN = 1141,
  IDC_RM_BETREFF = 1292,
  IDC_RM_TEXT = 1124,
  IDC_RM_ART = 1009,
  IDC_RM_ANREDE = 1174,
};

class CListeDlg : public CBgViewDlg {
 public:
  explicit CListeDlg(plat::ui::Window& frame);
  CListeModel& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }
  CListFooterCtrl* Footer() const { return footer_; }
  // Shows the model's columns, rows and count.
  void ShowRows();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  int SelectedRow() const;
  void Edit();
  void Optionen();
  void Rundmail();

  CListeModel model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};

class CListenOptionDlg : public CBgDlg {
 public:
  CListenOptionDlg(ListeOptionen optionen, const CLaenderListe& laender, plat::ui::Window* parent);
  const ListeOptionen& Optionen() const { return optionen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  ListeOptionen optionen_;
  const CLaenderListe& laender_;
};

// What "Versenden" of the mass-mail dialog does: start stores the texts and
// starts the run (false: nothing started), whose end (ended, called on the
// run's thread) the dialog brings onto the UI thread, where finish ends it;
// stop ends the run after the mail in work. Without start, "Versenden" only
// ends the dialog.
struct RundmailVersand {
  std::function<bool(const ::Rundmail& mail, std::function<void()> ended)> start;
  std::function<void()> stop;
  std::function<void()> finish;
};

// While the mass mail is sent the dialog stays open with its fields disabled;
// "Abbrechen" (Esc, the close box) then stops the run, and the dialog ends
// with "Versenden" once the run has ended.
class CRundmailDlg : public CBgDlg {
 public:
  CRundmailDlg(::Rundmail mail, plat::ui::Window* parent, RundmailVersand versand = {});
  const ::Rundmail& Mail() const { return mail_; }
  bool Sending() const { return sending_; }
  bool OnCommand(int id) override;
  bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnCancel() override;

 private:
  static constexpr unsigned kMsgVersandEnde = plat::ui::kMsgUser + 216;

  void InsertPlaceholder();
  void Send();
  void EnableFields(bool on);
  ::Rundmail mail_;
  RundmailVersand versand_;
  bool sending_ = false;
};

// The templates, menus and toolbar of the customer list and its dialogs.
void AddListeResources(plat::ui::Module& module);
