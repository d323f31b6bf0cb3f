// The 18 customer fields of the list and the mass mail's salutations.
#include <cstdio>

#include "core/split_string.h"
#include "data/adresse.h"
#include "views/kundenliste/liste_model.h"

namespace {

constexpr const char* kTitel[kListeFelder] = {
    "Kundennummer", "Anrede",     "Firma/Name", "Anrede(2)", "Ansprechpartner", "Strasse",
    "Stadt",        "Land",       "Telefon(1)", "Telefon(2)", "Fax",            "Handy",
    "E-Mail",       "Internetadresse", "Zusatzfeld 1", "Zusatzfeld 2", "Zusatzfeld 3", "Bankverbindung"};

std::string_view AnredeText(int anrede) {
  static const char* const kAnrede[] = {"Herr", "Frau", "Firma"};
  return anrede >= 0 && anrede < 3 ? kAnrede[anrede] : std::string_view();
}

std::string Format(const char* pattern, const std::string& value) {
  std::string out = pattern;
  const std::size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, value);
  return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& by) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
}

}  // namespace

std::string ListeFeldTitel(int field) { return field >= 0 && field < kListeFelder ? kTitel[field] : ""; }

void AppendFeldText(views::RowCellsBuilder& cell, const CAdresse& k, int field, const CLaenderListe& laender) {
  switch (field) {
    case 0: cell.Append(k.Kundennummer); break;
    case 1: cell.Append(AnredeText(k.Anrede)); break;
    case 2: cell.Append(k.Name); break;
    case 3: cell.Append(AnredeText(k.Anrede2)); break;
    case 4: cell.Append(k.Name2); break;
    case 5: cell.Append(k.Strasse); break;
    case 6: cell.Append(k.Stadt); break;
    case 7: cell.Append(laender.GetText(k.Land)); break;
    case 8: case 9: case 10: case 11: case 12: case 13: cell.Append(k.kontakt[field - 8]); break;
    case 14: case 15: case 16: cell.Append(k.zusatz[field - 14]); break;
    case 17:
      cell.Append(k.Konto.Bank).Append(" (BLZ: ").Append(k.Konto.Blz).Append("), Kto: ").Append(k.Konto.Kto);
      cell.Append(", Inh: ").Append(k.Konto.Inhaber);
      break;
    default: break;
  }
}

MailAnrede MailAnredeOf(const CAdresse& kunde) {
  const bool kontakt = !kunde.Name2.empty();
  const int s = kontakt ? kunde.Anrede2 : kunde.Anrede;
  std::string name = kontakt ? kunde.Name2 : kunde.Name;
  if (s >= 2 || s < 0) {
    name.clear();
  } else {
    const CSplitString parts(name, ' ');
    if (parts.GetCount() >= 2) name = parts.GetAt(parts.GetCount() - 1);
  }
  static const char* const kHallo[] = {"Hallo Herr %s", "Hallo Frau %s", "Hallo %s"};
  static const char* const kAnrede[] = {"Sehr geehrter Herr %s", "Sehr geehrte Frau %s"};
  const bool person = s == 0 || s == 1;
  return {Format(kHallo[person ? s : 2], name), person ? Format(kAnrede[s], name) : "Sehr geehrte Damen und Herren"};
}

void FillMailSalutation(std::string& text, const MailAnrede& anrede) {
  ReplaceAll(text, "<HALLO>", anrede.hallo);
  ReplaceAll(text, "<ANREDE>", anrede.anrede);
}

void FillMailSalutation(std::string& text, const CAdresse& kunde) { FillMailSalutation(text, MailAnredeOf(kunde)); }
