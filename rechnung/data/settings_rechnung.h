// The program's typed view of "data.ini": every business key with its form and
// default, multi-line texts, number lists, the numbered text keys, letterhead and
// dunning keys and the own bank account. Built on the stack like the plain
// settings object; every call goes to the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/bank_konto.h"
#include "core/datum.h"
#include "core/ini_settings.h"
#include "data/settings_keys.h"

// Multi-line texts in one line of the file. Reading turns every "<br>" into a line
// break ("\n"). Rule A drops every CR and turns every LF into "<br>". Rule B turns
// every CR LF pair into "<br>", and a lone LF as well, because the file cannot keep
// a raw line break in a value.
std::string LineBreaksToBrRuleB(const std::string& text);

class CRechnungSettings : public CIniSettings {
 public:
  static constexpr int kLetterheads = 5;
  static constexpr int kMahnStufen = 5;
  static constexpr int kFeldNamen = 21;
  static constexpr int kDatenfelder = 14;
  static constexpr int kListeSpalten = 18;
  static constexpr int kListeGruppen = 100;

  // The plain keys with their defaults.
  std::int32_t Get(const IntSetting& s) const { return GetInt(s.key, s.def); }
  int Set(const IntSetting& s, std::int32_t value) { return WriteInt(s.key, value); }
  std::string Get(const TextSetting& s) const { return GetString(s.key, s.def); }
  int Set(const TextSetting& s, const std::string& value) { return WriteString(s.key, value); }

  // Terms (rule A), PDF mail text and mass-mail text (rule B).
  std::string GetAgb() const;
  int SetAgb(const std::string& text);
  std::string GetPdfMailText() const;
  int SetPdfMailText(const std::string& text);
  std::string GetRundmailText() const;
  int SetRundmailText(const std::string& text);

  // Page margins in millimetres: left, top, right, bottom.
  void GetDruckerRand(int& left, int& top, int& right, int& bottom) const;
  int SetDruckerRand(int left, int top, int right, int bottom);

  // Field kinds of the two data panels of the address view.
  void GetDatenfelder(std::array<int, kDatenfelder>& fields) const;
  int SetDatenfelder(const std::array<int, kDatenfelder>& fields);
  // Column flags of the customer list.
  void GetListeSpalten(std::array<int, kListeSpalten>& columns) const;
  int SetListeSpalten(const std::array<int, kListeSpalten>& columns);
  // Customer groups selected in the customer list's filter.
  void GetListeGruppen(std::array<int, kListeGruppen>& groups) const;
  int SetListeGruppen(const std::array<int, kListeGruppen>& groups);

  // Name of letterhead n (0 .. 4), label of the free customer field n (0 .. 2),
  // printed label n of the document layout (0 .. 20). Outside: empty, not written.
  std::string GetBriefpapierName(int n) const;
  int SetBriefpapierName(int n, const std::string& name);
  std::string GetFeld(int n) const;
  std::string GetRechnungFeldName(int n) const;
  int SetRechnungFeldName(int n, const std::string& name);

  // Dunning level n (0 .. 4): in use, days before it is due, fee in cents, letter
  // text (rule B), copies.
  int GetMahnUsed(int n) const;
  int GetMahnTage(int n) const;
  std::int32_t GetMahnGeb(int n) const;
  std::string GetMahnText(int n) const;
  int GetMahnExemplare(int n) const;
  int SetMahnUsed(int n, int used);
  int SetMahnTage(int n, int days);
  int SetMahnGeb(int n, std::int32_t cents);
  int SetMahnText(int n, const std::string& text);
  int SetMahnExemplare(int n, int copies);
  // From dunning level `level` reached on `date`: the next level in use and the
  // date it is due. false (nothing changed) when no further level exists; a level
  // of -1 means not dunned yet.
  bool NextMahnStufe(int& level, CDatum& date) const;

  // The own bank account from "bank".
  CBankKonto GetEigeneBank() const;
  int SetEigeneBank(const CBankKonto& konto);

  // The key of a letterhead setting: the plain key for letterhead 0, the key
  // followed by the number for the others.
  static std::string LetterheadKey(const std::string& key, int n);

  // Settings of letterhead n; multi-line texts use rule A.
  std::string GetAbsender(int n) const;
  int SetAbsender(int n, const std::string& text);
  int GetAbsenderDrucken(int n) const;
  int SetAbsenderDrucken(int n, int on);
  std::string GetFusszeile(int n) const;
  int SetFusszeile(int n, const std::string& text);
  int GetFussDrucken(int n) const;
  int SetFussDrucken(int n, int on);
  std::string GetLogo(int n) const;
  int SetLogo(int n, const std::string& path);
  int GetLogoDrucken(int n) const;
  int SetLogoDrucken(int n, int on);
  void GetLogoPos(int n, int& x, int& y) const;
  int SetLogoPos(int n, int x, int y);
  int GetLogoProzent(int n) const;
  int SetLogoProzent(int n, int percent);
  std::string GetLogoText(int n) const;
  int SetLogoText(int n, const std::string& text);
  int GetLogoTextDrucken(int n) const;
  int SetLogoTextDrucken(int n, int on);
  void GetLogoTextPos(int n, int& x, int& y) const;
  int SetLogoTextPos(int n, int x, int y);
  int GetLogoTextFontsize(int n) const;
  int SetLogoTextFontsize(int n, int size);
  int GetLogoTextAlign(int n) const;
  int SetLogoTextAlign(int n, int align);

 private:
  int WriteMultiLineRuleB(const std::string& key, const std::string& text);
  void GetPair(const std::string& key, const char* def, int& a, int& b) const;
  int SetPair(const std::string& key, int a, int b);
};
