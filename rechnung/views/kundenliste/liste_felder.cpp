// The 18 customer fields of the list and the mass mail's salutations.
#include <cstdio>

#include "core/split_string.h"
#include "data/adresse.h"
#include "views/kundenliste/liste_model.h"

namespace {

// Turns a customer record into the texts that the list shows and the mass mail sends. A field
// number from 0 to 17 picks its title from this table and its value in FeldText, so the table and
// that switch must keep the same order. For mails, MailAnredeOf chooses the person to greet and
// builds both salutations, which FillMailSalutation then puts in place of the placeholders. The
// functions share no changing state and can be called in any order.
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
  // Only the first "%s" is replaced and the value is inserted as plain text, so a percent sign in
  // a name has no effect.
  if (at != std::string::npos) out.replace(at, 2, value);
  return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& by) {
  // The search goes on behind the inserted text, so a name that itself contains the placeholder is
  // not replaced again. The searched text must not be empty, or the loop would not end.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
}

}  // namespace

std::string ListeFeldTitel(int field) { return field >= 0 && field < kListeFelder ? kTitel[field] : ""; }

std::string FeldText(const CAdresse& k, int field, const CLaenderListe& laender) {
  switch (field) {
    case 0: return k.Kundennummer;
    case 1: return std::string(AnredeText(k.Anrede));
    case 2: return k.Name;
    case 3: return std::string(AnredeText(k.Anrede2));
    case 4: return k.Name2;
    case 5: return k.Strasse;
    case 6: return k.Stadt;
    case 7: return laender.GetText(k.Land);
    // Fields 8 to 13 map to kontakt 0 to 5: field 12, the e-mail address, is kontakt[4], the entry
    // the mass mail reads.
    case 8: case 9: case 10: case 11: case 12: case 13: return k.kontakt[field - 8];
    case 14: case 15: case 16: return k.zusatz[field - 14];
    case 17: return k.Konto.Bank + " (BLZ: " + k.Konto.Blz + "), Kto: " + k.Konto.Kto + ", Inh: " + k.Konto.Inhaber;
    default: return std::string();
  }
}

MailAnrede MailAnredeOf(const CAdresse& kunde) {
  // A contact person goes before the customer's own name, and the form of address is taken from
  // the same source as the name.
  const bool kontakt = !kunde.Name2.empty();
  const int s = kontakt ? kunde.Anrede2 : kunde.Anrede;
  std::string name = kontakt ? kunde.Name2 : kunde.Name;
  if (s >= 2 || s < 0) {
    name.clear();
  } else {
    const CSplitString parts(name, ' ');
    // The last word counts as the surname: "Eva Maria Maier" with 1 becomes "Hallo Frau Maier" and
    // "Sehr geehrte Frau Maier". A single word stays as it is.
    if (parts.GetCount() >= 2) name = parts.GetAt(parts.GetCount() - 1);
  }
  static const char* const kHallo[] = {"Hallo Herr %s", "Hallo Frau %s", "Hallo %s"};
  static const char* const kAnrede[] = {"Sehr geehrter Herr %s", "Sehr geehrte Frau %s"};
  const bool person = s == 0 || s == 1;
  // kAnrede has entries for 0 and 1 only, so person must be checked before s is used as an index.
  return {Format(kHallo[person ? s : 2], name), person ? Format(kAnrede[s], name) : "Sehr geehrte Damen und Herren"};
}

void FillMailSalutation(std::string& text, const MailAnrede& anrede) {
  ReplaceAll(text, "<HALLO>", anrede.hallo);
  ReplaceAll(text, "<ANREDE>", anrede.anrede);
}

void FillMailSalutation(std::string& text, const CAdresse& kunde) { FillMailSalutation(text, MailAnredeOf(kunde)); }
