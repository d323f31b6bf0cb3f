// The dunning-level dialog's values, its sample letter and the text variables.
#include "views/mahnung/mahn_edit_model.h"

#include <algorithm>

#include "core/datum.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "res/strings.h"
#include "settings/settings_strings.h"

namespace {

// The texts must have consecutive string ids from IDS_TEXTVARIABLE_FIRST on; a further variable
// needs the next id and a higher count.
constexpr int kTextVariables = 8;

// The same day one month earlier, on the month's last day when it is shorter.
CDatum OneMonthBefore(const CDatum& today) {
  CDatum d = today;
  d.Subtract(0, 1, 0);
  // Only month and year come from the subtraction. The day is taken from today again and cut to
  // the month's length: day 31 becomes 30 in a month of 30 days, day 15 stays 15.
  return CDatum(std::min(today.GetDay(), DaysInMonth(d.GetMonth(), d.GetYear())), d.GetMonth(), d.GetYear());
}

}  // namespace

std::vector<std::string> TextVariables() {
  std::vector<std::string> variables;
  for (int i = 0; i < kTextVariables; ++i) variables.emplace_back(RechnungString(IDS_TEXTVARIABLE_FIRST + i));
  return variables;
}

CAdresse MusterKunde() {
  CAdresse a;
  a.Anrede = CAdresse::kHerr;
  a.SetName("Musterfirma");
  a.Anrede2 = CAdresse::kFrau;
  a.Name2 = "Erika Mustermann";
  a.Strasse = "Mustergasse 9";
  a.Stadt = "98765 Musterhausen";
  return a;
}

CRechnung MusterRechnung(const CDatum& today) {
  CRechnung r;
  // Clear comes before the assignments, so that it cannot wipe the sample's values.
  r.Clear();
  r.Typ = CRechnung::kRechnung;
  r.Extern = 1234;
  r.Date = OneMonthBefore(today);
  r.Mahnstufe = 0;
  r.mahnung[0] = today;
  r.Mahngeb = 300;
  CRechnungPosten& p = r.Posten[0];
  p.Typ = CRechnungPosten::kArtikel;
  p.Anzahl = 100;
  p.Preis = 12345;
  p.Mwst = 0;
  return r;
}

CMahnEditModel::CMahnEditModel(int stufe, const MahnStufeValues& v, MahnEditPorts ports)
    : values(v), stufe_(std::clamp(stufe, 0, 4)), ports_(std::move(ports)) {}

std::string CMahnEditModel::Heading() const { return std::string("<b> ") + RechnungString(IDS_MAHNSTUFE_FIRST + stufe_); }

std::string CMahnEditModel::TageUnit() { return SettingsString(IDS_TAGE_EINHEIT); }

int CMahnEditModel::Testdruck() {
  // The sample is built afresh for each print and handed over by reference, so it lives only for
  // the length of the call. The port must be set, as calling an empty std::function throws.
  CRechnung r = MusterRechnung(CDatum::Today());
  const CAdresse kunde = MusterKunde();
  return ports_.print_sample(r, kunde);
}

std::string CMahnEditModel::ChooseVariable(plat::ui::Window* parent) const { return ports_.choose_variable(parent); }
