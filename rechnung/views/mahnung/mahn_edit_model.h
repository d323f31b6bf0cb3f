// The model of the dunning-level dialog: the values of one level while they are
// edited, the test print of the sample letter, and the text variables that
// the letters and the mail text may contain.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "settings/settings_values.h"

class CAdresse;
class CDatum;
class CRechnung;
namespace plat::ui {
class Window;
}

struct MahnEditPorts {
  // The letter of level 0 for the sample in a job of its own; 1 when printed.
  std::function<int(CRechnung& r, const CAdresse& kunde)> print_sample;
  // The variables dialog: the chosen variable, empty when cancelled.
  std::function<std::string(plat::ui::Window* parent)> choose_variable;
};

MahnEditPorts DefaultMahnEditPorts();

// The eight text variables in their order ("<RECHNUNGSDATUM>" ... "<KUNDENNUMMER>").
std::vector<std::string> TextVariables();

// The sample customer of the test print.
CAdresse MusterKunde();
// The sample document: number 1234, dated one month before today, reminded
// today, one line of 123.45 without VAT, fee 3.00.
CRechnung MusterRechnung(const CDatum& today);

class CMahnEditModel {
 public:
  // stufe is kept within 0 .. 4.
  CMahnEditModel(int stufe, const MahnStufeValues& values, MahnEditPorts ports = DefaultMahnEditPorts());

  int Stufe() const { return stufe_; }
  // "<b> " and the level's name.
  std::string Heading() const;
  static std::string TageUnit();
  // The sample letter from the stored settings; the values being edited are
  // not used. 1 when printed.
  int Testdruck();
  // The variable the user chose; empty when cancelled.
  std::string ChooseVariable(plat::ui::Window* parent) const;

  MahnStufeValues values;

 private:
  int stufe_;
  MahnEditPorts ports_;
};
