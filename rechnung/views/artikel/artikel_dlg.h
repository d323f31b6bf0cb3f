// Module 2, the article view: the article list with new, edit, delete and the
// list output, over the model CArtikelListe.
#pragma once

#include "views/artikel/artikel_liste.h"
#include "views/bg_view_dlg.h"

class CMarkupListCtrl;

class CArtikelDlg : public CBgViewDlg {
 public:
  explicit CArtikelDlg(plat::ui::Window& frame, ArtikelPorts ports = DefaultArtikelPorts());

  CArtikelListe& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  void ShowRows();

  CArtikelListe model_;
  CMarkupListCtrl* list_ = nullptr;
};
