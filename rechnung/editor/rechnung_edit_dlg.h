// The document editor dialog (template 151): binds the kind, letterhead, dates,
// number, lines, discount, postage, closing text and totals to the editor's
// model and hands its buttons to the model's commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/bg_dialog.h"

class CListCtrlEx;
class CRechnungEditModel;

class CRechnungEditDlg : public CBgDlg {
 public:
  // The colour of the two framed areas behind the dates and the totals.
  static constexpr plat::ui::Color kPanelColor = 0xE1C8BE;  // RGB(190, 200, 225)
  static constexpr plat::ui::Color kDisplayColor = 0xE0E0E0;

  CRechnungEditDlg(CRechnungEditModel& model, plat::ui::Window* parent);

  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;
  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  CListCtrlEx* Lines() const { return list_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void SetUpList();
  void FillCombos();
  void FillList();
  void ShowTotals();
  void LayOut();
  void ShowOptionalFields();
  void ColourPanelLabels();
  bool TakeRabatt(std::int32_t cents);
  bool TakePorto(std::int32_t cents);
  void ReadRabattPorto();
  void ExchangeDates(plat::ui::DataExchange& dx);
  void ReadDates();
  void NumberReplaced();
  std::vector<int> SelectedSlots() const;
  int SelectedSlot() const;
  void Add();
  void Print();

  CRechnungEditModel& model_;
  CListCtrlEx* list_ = nullptr;
  std::string artikelnummer_;
  bool dates_only_ = false;  // the exchange moves the three dates only
  bool taking_ = false;      // the model is taking the discount or the postage
};
