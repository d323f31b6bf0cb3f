// The program's settings: multi-line texts, number lists, numbered text keys and
// the own bank account.
#include "data/settings_rechnung.h"

#include <algorithm>
#include <span>

#include "core/int_text.h"
#include "core/split_string.h"
#include "platform/codec.h"
#include "res/strings_einstellungen.h"

namespace {

// Overwrites the first values with the numbers of the separated list; an empty
// text holds no numbers, a missing part reads 0.
void ReadNumbers(const std::string& text, char separator, std::span<int> values) {
  // The values keep what the caller put there, which is how the default columns survive an empty
  // "Liste".
  if (text.empty()) return;
  CSplitString parts(text, separator);
  // Parts beyond the span are ignored, and values beyond the last part keep what they held, so a
  // caller has to initialise the span first.
  const int n = std::min<int>(parts.GetCount(), static_cast<int>(values.size()));
  for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = LeadingInt(parts.GetAt(i));
}

// The counterpart of ReadNumbers: a list reads back correctly only when both use the same
// separator, which is ',' for margins and fields and ';' for columns and groups.
std::string JoinNumbers(std::span<const int> values, char separator) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(values[i]);
  }
  return text;
}

// The number follows without a separator, so "Feld" and 2 give "Feld2".
std::string NumberedKey(const char* key, int n) { return key + std::to_string(n); }

bool InRange(int n, int count) { return n >= 0 && n < count; }

// The bank texts are kept apart by ";", so a ";" inside one would move the others.
std::string WithoutSemicolons(std::string text) {
  std::erase(text, ';');
  return text;
}

}  // namespace

std::string LineBreaksToBrRuleB(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR goes only together with the LF after it; a lone CR is copied. "a\r\nb\nc" becomes
    // "a<br>b<br>c".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "<br>";
      // Skips the LF of the pair, which would otherwise add a second "<br>".
      ++i;
    } else if (text[i] == '\n') {
      out += "<br>";
    } else {
      out += text[i];
    }
  }
  return out;
}

int CRechnungSettings::WriteMultiLineRuleB(const std::string& key, const std::string& text) {
  return WriteString(key, LineBreaksToBrRuleB(text));
}

std::string CRechnungSettings::GetAgb() const { return GetMultiLine("AGB", EinstellungString(IDS_AGB)); }
int CRechnungSettings::SetAgb(const std::string& text) { return WriteMultiLine("AGB", text); }

std::string CRechnungSettings::GetPdfMailText() const {
  return GetMultiLine("PDFMAILTEXT", EinstellungString(IDS_PDFMAILTEXT));
}
int CRechnungSettings::SetPdfMailText(const std::string& text) { return WriteMultiLineRuleB("PDFMAILTEXT", text); }

std::string CRechnungSettings::GetRundmailText() const { return GetMultiLine("RUNDMAILTEXT", ""); }
int CRechnungSettings::SetRundmailText(const std::string& text) { return WriteMultiLineRuleB("RUNDMAILTEXT", text); }

void CRechnungSettings::GetDruckerRand(int& left, int& top, int& right, int& bottom) const {
  std::array<int, 4> v{};
  // The default list stands in for the whole value, not for single numbers: a margin missing at
  // the end of a stored list stays 0 from the initialisation of v.
  ReadNumbers(GetString("DruckerRand", "20,50,20,0"), ',', v);
  left = v[0];
  top = v[1];
  right = v[2];
  bottom = v[3];
}

int CRechnungSettings::SetDruckerRand(int left, int top, int right, int bottom) {
  const std::array<int, 4> v{left, top, right, bottom};
  return WriteString("DruckerRand", JoinNumbers(v, ','));
}

void CRechnungSettings::GetDatenfelder(std::array<int, kDatenfelder>& fields) const {
  // The array belongs to the caller and may hold old values, which a short list would leave
  // standing.
  fields.fill(0);
  ReadNumbers(GetString("Field", "1,2,3,4,5,6,0,7,8,10,9,11,12,0"), ',', fields);
}

int CRechnungSettings::SetDatenfelder(const std::array<int, kDatenfelder>& fields) {
  return WriteString("Field", JoinNumbers(fields, ','));
}

void CRechnungSettings::GetListeSpalten(std::array<int, kListeSpalten>& columns) const {
  columns.fill(0);
  // These defaults must be set before the list is read, because the numbers then overwrite them
  // from column 0 on. A list shorter than 18 leaves the defaults of the remaining columns.
  for (int on : {0, 2, 5, 6, 8, 11, 12}) columns[static_cast<std::size_t>(on)] = 1;
  ReadNumbers(GetString("Liste", ""), ';', columns);
}

int CRechnungSettings::SetListeSpalten(const std::array<int, kListeSpalten>& columns) {
  return WriteString("Liste", JoinNumbers(columns, ';'));
}

void CRechnungSettings::GetListeGruppen(std::array<int, kListeGruppen>& groups) const {
  // An empty list therefore means that no group is selected.
  groups.fill(0);
  ReadNumbers(GetString("ListeGruppen", ""), ';', groups);
}

int CRechnungSettings::SetListeGruppen(const std::array<int, kListeGruppen>& groups) {
  return WriteString("ListeGruppen", JoinNumbers(groups, ';'));
}

std::string CRechnungSettings::GetBriefpapierName(int n) const {
  if (!InRange(n, kLetterheads)) return "";
  // Keys count from 0 and the default names from 1, so letterhead 0 is stored under
  // "BriefpapierName0" and its default name gets the number 1.
  return GetString(NumberedKey("BriefpapierName", n), EinstellungStringN(IDS_BRIEFPAPIER_N, n + 1));
}

int CRechnungSettings::SetBriefpapierName(int n, const std::string& name) {
  // An index outside the range gives 0 before the file is touched, so no key arises that the
  // getter would not read.
  return InRange(n, kLetterheads) ? WriteString(NumberedKey("BriefpapierName", n), name) : 0;
}

std::string CRechnungSettings::GetFeld(int n) const {
  if (!InRange(n, 3)) return "";
  return GetString(NumberedKey("Feld", n), EinstellungStringN(IDS_ZUSATZFELD_N, n + 1));
}

std::string CRechnungSettings::GetRechnungFeldName(int n) const {
  if (!InRange(n, kFeldNamen)) return "";
  // The default ids must follow one another in the order of the 21 labels, since n is added to the
  // first.
  return GetString(NumberedKey("RechnungFeldName", n), EinstellungString(IDS_FELDNAME_FIRST + n));
}

int CRechnungSettings::SetRechnungFeldName(int n, const std::string& name) {
  return InRange(n, kFeldNamen) ? WriteString(NumberedKey("RechnungFeldName", n), name) : 0;
}

CBankKonto CRechnungSettings::GetEigeneBank() const {
  // The default consists of four empty parts. The order of bank code, account number, holder and
  // bank name has to match SetEigeneBank.
  CSplitString parts(GetString("bank", ";;;"), ';');
  CBankKonto konto;
  konto.SetBlz(parts.GetAt(0));
  konto.SetKto(parts.GetAt(1));
  // Text from the file can have any length, so holder and bank name are cut to one less than their
  // size constants.
  konto.Inhaber = plat::CutChars(parts.GetAt(2), CBankKonto::kInhaberSize - 1);
  konto.Bank = plat::CutChars(parts.GetAt(3), CBankKonto::kBankSize - 1);
  return konto;
}

int CRechnungSettings::SetEigeneBank(const CBankKonto& konto) {
  // Each part is stripped before joining, so exactly three separators are written and every part
  // keeps its position. A holder "A;B" is stored as "AB".
  return WriteString("bank", WithoutSemicolons(konto.GetBlz()) + ';' + WithoutSemicolons(konto.GetKto()) + ';' +
                                 WithoutSemicolons(konto.GetInhaber()) + ';' + WithoutSemicolons(konto.GetBank()));
}
